// The export table's names at compile time, for programs that reach the
// library by export name alone (kivhost, the Windows smoke host): they name
// the function, and its export name comes from the table's row.
//
//   resolve<decltype(&C06PCF_HOST)>(KIV_EXPORT_NAME(C06PCF_HOST))   //
//   "_q44888@24"
#pragma once

#include <string_view>

namespace kiv {

struct ExportName {
  std::string_view function;
  const char* name;  // "_q26243@8"
};

inline constexpr ExportName kExportNames[] = {
#define KIV_EXPORT(id, k, fn, kind) {#fn, "_q" #id "@" #k},
#include "frame/all_exports.inc"
#undef KIV_EXPORT
};

// The export name of FUNCTION; of a function exported under two names, the
// first row's.  A function the table does not export does not compile.
consteval const char* export_name(std::string_view function) {
  for (const ExportName& e : kExportNames)
    if (e.function == function) return e.name;
  throw "the export table has no row for this function";
}

}  // namespace kiv

// FN's export name; FN must be declared (kiv2.h).
#define KIV_EXPORT_NAME(fn) (static_cast<void>(sizeof(&fn)), ::kiv::export_name(#fn))
