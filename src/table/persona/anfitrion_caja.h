#pragma once
// The table window as the host of the message boxes: its pointer, its layout's sizes, and
// the pointer worked out again once a box has closed.

#include "ui/caja_mensajes.h"

namespace vdr {

AnfitrionCaja& AnfitrionMesa();

}  // namespace vdr
