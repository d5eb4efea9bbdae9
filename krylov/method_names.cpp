// The METHOD argument of both families' set-ups: the name read as the
// set-ups and the one-call drivers read it.
#include <cstring>
#include <string>

#include "frame/constants.hpp"
#include "krylov/krylov.hpp"

namespace kiv::krylov {

int name_code(const char* text, int len, const char* const* names, int count) {
  if (text == nullptr || len < 1) return 0;
  const std::string copy(text, static_cast<std::size_t>(len));
  char name[21] = {};
  int used = 0;
  UPPERCASE_NAME(copy.c_str(), name, &used, 20, 20);
  if (used == 0) return 0;
  for (int k = 0; k < count; ++k)
    if (std::strncmp(name, names[k], std::strlen(names[k])) == 0) return k + 1;
  return 0;
}

int method_code(const char* text, int len) {
  constexpr const char* kNames[] = {"RGMRES", "CGS", "BICGSTAB", "TFQMR"};
  return name_code(text, len, kNames, 4);
}

int sym_method_code(const char* text, int len) {
  constexpr const char* kNames[] = {"CG", "SYMMLQ"};
  return name_code(text, len, kNames, 2);
}

}  // namespace kiv::krylov
