#pragma once
// A net under every test of a binary: after each one it compares what a test may change for
// the whole process (the platform's services, the installed view and players, the event
// loops, the released random seed, the shared state) with how the binary's start left it.
// A test that leaves something behind fails there, naming it, and the net puts it back: the
// leak shows where it is made, not in whichever later test happens to trip on it.

#include <functional>
#include <string>
#include <vector>

namespace prueba {

// One more thing to watch: its name, whether it stands as the binary's start left it, and
// how to put it back.
struct Vigilado {
    std::string nombre;
    std::function<bool()> comoAlEmpezar;
    std::function<void()> repon;
};

// Takes the picture of the start (call after InitGoogleTest, before RUN_ALL_TESTS) and hangs
// the net; `extra` adds what only this binary has (windows, the box host).
void TiendeRedDeFugas(std::vector<Vigilado> extra = {});

// What differs now from the start, by name; empty when nothing does. The net's own check,
// for the test that shows it catches a leak.
std::vector<std::string> FugasPendientes();
// Puts back everything that differs.
void ReponTodo();

}  // namespace prueba
