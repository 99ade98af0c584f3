#pragma once
// The real sound, speech, help and message-box services, and the program's own cursors.

namespace vdr {

// Installs them into Plataforma(). Call once, after InstalaPlataformaQt().
void InstalaServiciosMultimedia();

}  // namespace vdr
