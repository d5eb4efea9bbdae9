// kivhost's tour: each stop lives in its own host/tour_*.cpp and registers
// itself; kivhost runs the stops in order.  Stops reach the library only
// through kivhost::resolve(), by export name, the name taken from the export
// table's row of the function (KIV_EXPORT_NAME, KIVHOST_ENTRY).
#pragma once

#include <array>
#include <cstdio>
#include <string>

#include "frame/export_names.hpp"
#include "kiv2.h"

namespace kivhost {

// The entry of an exact export name; ends kivhost when there is none.
void* resolve_entry(const char* export_name);
// The same, or null when there is none.
void* entry(const char* export_name);

template <class F>
F resolve(const char* export_name) {
  return reinterpret_cast<F>(resolve_entry(export_name));
}
// The library's function FN, resolved by its export name.
#define KIVHOST_ENTRY(fn) ::kivhost::resolve<decltype(&fn)>(KIV_EXPORT_NAME(fn))
// A Linux extension of the library (no export name), by its own name; ends
// kivhost when there is none.
void* resolve_extension(const char* name);
#define KIVHOST_EXTENSION(fn) reinterpret_cast<decltype(&fn)>(::kivhost::resolve_extension(#fn))

// The path of one of the project's sample matrices (data/matrices, installed
// as share/kiv2/matrices), or empty when it is in neither place.
std::string sample_matrix(const char* name);

// Prints a stop's heading.
void section(const char* title);

// A stop's heading is its name, then the export names of the functions it
// shows in parentheses.
struct Stop {
  int order;
  const char* name;
  void (*run)();
  std::array<const char*, 8> exports;  // null after the last
};

// Registers a stop at static-initialisation time.
int add_stop(Stop stop);

}  // namespace kivhost

#define KIVHOST_CONCAT2(a, b) a##b
#define KIVHOST_CONCAT(a, b) KIVHOST_CONCAT2(a, b)
// KIVHOST_STOP(order, name, run, exported functions...)
#define KIVHOST_STOP(order, name, fn, ...)                   \
  static const int KIVHOST_CONCAT(kivhost_stop_, __LINE__) = \
      kivhost::add_stop({order, name, fn, {KIVHOST_EXPORT_NAMES_(__VA_ARGS__)}})
// KIV_EXPORT_NAME of each argument, each followed by a comma.
#define KIVHOST_EXPORT_NAMES_(...) __VA_OPT__(KIVHOST_EXPAND_(KIVHOST_NAMES1_(__VA_ARGS__)))
#define KIVHOST_NAMES1_(fn, ...) \
  KIV_EXPORT_NAME(fn), __VA_OPT__(KIVHOST_NAMES2_ KIVHOST_PARENS_(__VA_ARGS__))
#define KIVHOST_NAMES2_() KIVHOST_NAMES1_
#define KIVHOST_PARENS_ ()
#define KIVHOST_EXPAND_(...) KIVHOST_EXPAND1_(KIVHOST_EXPAND1_(KIVHOST_EXPAND1_(__VA_ARGS__)))
#define KIVHOST_EXPAND1_(...) KIVHOST_EXPAND2_(KIVHOST_EXPAND2_(KIVHOST_EXPAND2_(__VA_ARGS__)))
#define KIVHOST_EXPAND2_(...) __VA_ARGS__
