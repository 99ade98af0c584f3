#pragma once
// A flag set for as long as a routine runs, and cleared whatever way the routine is left: an
// abandoned match unwinds through it.

namespace vdr {

class Bandera {
public:
    explicit Bandera(bool& bandera) : bandera_(bandera) { bandera_ = true; }
    ~Bandera() { bandera_ = false; }
    Bandera(const Bandera&) = delete;
    Bandera& operator=(const Bandera&) = delete;

private:
    bool& bandera_;
};

}  // namespace vdr
