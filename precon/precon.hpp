// The internal interface of the preconditioners, by concern.
#pragma once

#include "precon/checks.hpp"
#include "precon/ordering.hpp"
#include "precon/ssor.hpp"
