#pragma once
// Qt's own words in Spanish: the buttons and labels of the dialogs Qt draws for us (the
// print dialog) would otherwise read in English in a program that speaks Spanish.

class QTranslator;

namespace vdr {

// Installs the distribution's Spanish translation of Qt's own texts into the application.
// Returns the translator, owned by the application (deleting it takes it out again), or
// null when the translations are not installed: those dialogs then read in English and
// nothing else changes.
QTranslator* CargaTraduccionesQt();

// Installs the program's own Spanish for the few words of those dialogs that the
// distribution's translation leaves in English (vendrila_es.qm in the program folder).
// Called after CargaTraduccionesQt, it is looked up first. Returns the translator, owned by
// the application, or null when the file is missing: those words then stay in English.
QTranslator* CargaTraduccionesPropias();

}  // namespace vdr
