#pragma once
// A text a drawn page printed: where, in what colour and weight, and what. The pages of the
// scoreboard, the history and the statistics keep the list of what they printed, so that
// the tests read a page as text rather than as pixels.

#include <string>

#include <QRgb>

namespace vdr {

struct TextoImpreso {
    int x = 0;
    int y = 0;
    QRgb color = 0;
    bool negrita = false;
    std::string texto;
};

}  // namespace vdr
