/*
 * Builds the export table from the rows of all_exports.inc. At compile time it checks that each
 * row's K equals arg_bytes of its function and that no export name repeats. exports() hands out
 * the whole table, and kiv2_entry looks up one entry point by its export name.
 */
#include "frame/export_table.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "frame/export_names.hpp"

namespace kiv {
namespace {

// K of every row against its function's parameter list.
#define KIV_EXPORT(id, k, fn, kind) \
  static_assert(arg_bytes(&fn) == (k), "K of _q" #id "@" #k " does not match " #fn);
#include "frame/all_exports.inc"
#undef KIV_EXPORT

// Compares every pair of names, which costs quadratic time, but it is evaluated only by the
// static_assert below.
constexpr bool names_unique() {
  constexpr std::size_t n = std::size(kExportNames);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j)
      if (std::string_view(kExportNames[i].name) == std::string_view(kExportNames[j].name))
        return false;
  return true;
}
static_assert(names_unique(), "an export name appears twice");

#define KIV_EXPORT(id, k, fn, kind) \
  Export{"_q" #id "@" #k, k, reinterpret_cast<void*>(&fn), ExportKind::kind},
const Export kTable[] = {
#include "frame/all_exports.inc"
};
#undef KIV_EXPORT

}  // namespace

const Export* exports(std::size_t* count) {
  *count = std::size(kTable);
  return kTable;
}

}  // namespace kiv

extern "C" void* kiv2_entry(const char* export_name) {
  if (export_name == nullptr) return nullptr;
  // A linear search; because names are unique, at most one row can match, and an unknown name
  // yields null.
  for (const kiv::Export& e : kiv::kTable)
    if (std::strcmp(e.name, export_name) == 0) return e.entry;
  return nullptr;
}
