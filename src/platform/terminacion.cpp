/*
 * Turns the termination, interrupt and hangup signals into a process-wide flag plus one byte on a
 * non-blocking pipe, so code that polls and an event loop that watches the read end can both
 * notice them. InstalaSenalesTerminacion must run first: before it the descriptor is -1, and
 * PideTerminacion only sets the flag.
 */
#include "platform/terminacion.h"

#include <cerrno>
#include <csignal>
#include <initializer_list>

#include <fcntl.h>
#include <unistd.h>

namespace vdr {

namespace {

volatile std::sig_atomic_t gPedida = 0;
int gTuberia[2] = {-1, -1};

// Only what is safe in a signal handler: a flag and a write that never blocks.
extern "C" void AlRecibirSenal(int) {
    const int error = errno;
    gPedida = 1;
    if (gTuberia[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t escrito = ::write(gTuberia[1], &byte, 1);
    }
    errno = error;
}

}  // namespace

void InstalaSenalesTerminacion() {
    if (gTuberia[0] >= 0) return;
    // If the pipe cannot be made, both ends stay at -1: the flag still works, and the handler
    // skips the write.
    if (::pipe2(gTuberia, O_CLOEXEC | O_NONBLOCK) != 0) gTuberia[0] = gTuberia[1] = -1;
    struct sigaction accion {};
    accion.sa_handler = AlRecibirSenal;
    sigemptyset(&accion.sa_mask);
    accion.sa_flags = SA_RESTART;
    for (const int senal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(senal, &accion, nullptr);
}

bool TerminacionPedida() { return gPedida != 0; }

int DescriptorTerminacion() { return gTuberia[0]; }

void VaciaDescriptorTerminacion() {
    if (gTuberia[0] < 0) return;
    char bytes[64];
    while (::read(gTuberia[0], bytes, sizeof bytes) > 0) {
    }
}

void PideTerminacion() { AlRecibirSenal(0); }

void OlvidaTerminacion() {
    gPedida = 0;
    VaciaDescriptorTerminacion();
}

}  // namespace vdr
