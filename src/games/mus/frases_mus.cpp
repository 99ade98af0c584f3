/*
 * Builds the Spanish phrases the Mus seats say. Every public function maps the draw `azar` onto a
 * fixed list through Entrada, so one draw always gives one phrase. The betting and declaration
 * phrases also read what was said before (`anterior`) and answer in kind: a "Yo sí" after a
 * refusal, a "Yo tampoco" after a "No tengo".
 */
#include "games/mus/frases_mus.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <vector>

#include "games/mus/estado_mus.h"

namespace vdr {

namespace {

// Picks entry floor(azar × size), clamped to the list. With 5 entries, azar 0.5 gives index 2;
// azar 1 or more gives the last entry, and a negative draw gives the first.
std::string Entrada(std::initializer_list<std::string> lista, double azar) {
    const std::vector<std::string> v(lista);
    const int i = std::clamp(static_cast<int>(azar * static_cast<double>(v.size())), 0,
                             static_cast<int>(v.size()) - 1);
    return v[static_cast<size_t>(i)];
}

// Only a leading 'u' is raised. That is enough here, because a phrase that starts with a
// lower-case letter always starts with "una": for example "una carta", or "una más" when the raise
// is 1. Other phrases start with a digit or a capital.
std::string Mayuscula(std::string s) {
    if (!s.empty() && s[0] == 'u') s[0] = 'U';
    return s;
}

std::string Minusculas(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The whole phrase must equal one of the refusals, ignoring case. A refusal with more words, such
// as "No vamos a Grandes", does not count.
bool EsRechazo(const std::string& dicho) {
    const std::string d = Minusculas(dicho);
    for (const char* r : {"nosotros no", "yo no", "no vamos", "no queremos", "no quiero", "no voy"})
        if (d == r) return true;
    return false;
}

// rfind(i, 0) == 0 tests whether the text starts with i, after lowering its case.
bool Empieza(const std::string& texto, std::initializer_list<const char*> inicios) {
    const std::string t = Minusculas(texto);
    for (const char* i : inicios)
        if (t.rfind(i, 0) == 0) return true;
    return false;
}

}  // namespace

std::string FraseMus(bool corta, double azar) {
    if (!corta) return "Mus";
    return Entrada({"No hay mus", "No mus", "Corto mus", "Lo corto", "A jugar"}, azar);
}

std::string FraseDescarte(int n, double azar) {
    const std::string numero = n == 1 ? "una" : std::to_string(n);
    const std::string carta = n >= 2 ? " cartas" : " carta";
    // The same draw picks both parts. With n = 3 and azar 0.8, the first list gives index 3 (""),
    // the second index 1 (" cartas"), so the phrase is "3 cartas". Any azar below 0.5 drops the
    // word for card.
    return Mayuscula(Entrada({"Descarto ", "Quiero ", "Dame ", ""}, azar) + numero +
                     Entrada({"", carta}, azar));
}

std::string FraseEnvite(int decidida, int mayor, bool porPareja, double azar,
                        const std::string& lance, int turno, const std::string& anterior) {
    const std::string n = std::to_string(decidida);
    // The raise over the standing bet, as "una" when it is 1. From 2 to 5 it reads "3".
    const std::string r = decidida - mayor == 1 ? "una" : std::to_string(decidida - mayor);
    if (decidida == kOrdago && mayor != kOrdago) return "Órdago a " + lance;
    if (decidida > mayor && mayor == 0) {
        if (decidida == 2) {
            std::string f = porPareja ? "Envidamos" : "Envido";
            // These thresholds stack. At azar 0.95 the phrase is "Envido 2 a " plus the lance; at
            // 0.8 it is "Envido a " plus the lance.
            if (azar > 0.9) f += " 2";
            if (azar > 0.7) f += " a " + lance;
            return f;
        }
        std::string f = azar < 0.75 ? (porPareja ? "Envidamos " : "Envido ")
                                     : (porPareja ? "Vamos con " : "Voy con ");
        f += n;
        if (azar > 0.7) f += " a " + lance;
        return f;
    }
    if (decidida > mayor) {
        if (mayor == 2 && decidida == 4) {
            return porPareja ? Entrada({"Envidamos más", "Reenvidamos", "Envidamos dos más",
                                        "Envidamos otras dos"}, azar)
                             : Entrada({"Dos más", "Dos más", "Envido más", "Otras dos", "Reenvido",
                                        "Envido dos más", "Envido otras dos", "Que sean dos más"},
                                       azar);
        }
        if (porPareja) {
            return Entrada({"Envidamos " + n, "Envidamos " + r + " más", "Reenvidamos " + n,
                            "Metemos " + r + " más"}, azar);
        }
        return Mayuscula(Entrada({r + " más", r + " más", "Envido " + n, "Envido " + r + " más",
                                  "Reenvido " + n, "Que sean " + r + " más", "Pues que sean " + n,
                                  "Que sean " + n + " en total", r == "una" ? "Otra" : "Otras " + r,
                                  "Meto " + r + " más"}, azar));
    }
    // Here the amount does not exceed the standing bet, so a positive amount takes that bet. An
    // órdago amount here can only be taking the rivals' órdago.
    if (decidida >= 1) {
        if (decidida == kOrdago)
            return porPareja ? Entrada({"Queremos", "Aceptamos", "Vamos"}, azar)
                             : Entrada({"Quiero", "Acepto", "Voy"}, azar);
        if (EsRechazo(anterior)) return porPareja ? "Nosotros sí" : "Yo sí";
        return porPareja ? Entrada({"Y nosotros", "Y nosotros", "Queremos", "Aceptamos", "Vamos"}, azar)
                         : Entrada({"Y yo", "Y yo", "Quiero", "Acepto", "Voy"}, azar);
    }
    // An amount of 0 passes or refuses. With no bet standing, the second seat (turn 2) and the
    // fourth (turn 4) sometimes say something of their own.
    if (mayor == 0) {
        if (turno == 2 && azar < 1.0 / 8) return "Tengo postre";
        if (turno == 4 && azar < 1.0 / 5) return "Se fué";
        return porPareja ? "Pasamos" : "Paso";
    }
    if (mayor == 2) return porPareja ? "Nosotros no" : "Yo no";
    if (mayor == kOrdago)
        return porPareja ? Entrada({"No vamos", "No queremos"}, azar)
                         : Entrada({"No voy", "No quiero"}, azar);
    return porPareja ? Entrada({"Nos vamos", "No vamos", "Nosotros no", "No queremos",
                                "Pasamos a " + lance, "No vamos a " + lance}, azar)
                     : Entrada({"No quiero", "Me voy", "No voy", "Yo no", "Paso a " + lance,
                                "No voy a " + lance}, azar);
}

std::string FraseDeclaracion(bool tiene, int lance, double azar, const std::string& anterior) {
    const std::string w = lance == 3 ? " pares" : " juego";
    const std::string t = lance == 3 ? "Pares " : "Juego ";
    if (!tiene) {
        // This echoes a denial like "No tengo" or "No llevo". Denials like "No" or "No hay" start
        // differently and get no echo.
        if (Empieza(anterior, {"no t", "no l"}))
            return Entrada({"Ni yo", "Yo tampoco", "Yo tampoco tengo", "Tampoco yo"}, azar);
        return Entrada({"No", t + "no", "No hay", "No hay" + w, "No tengo", "No tengo" + w,
                        "No llevo", "No llevo" + w}, azar);
    }
    if (Empieza(anterior, {"t", "l"}))
        return Entrada({"Y yo", "Yo tambien", "Yo tambien tengo", "Tambien yo"}, azar);
    return Entrada({"Sí", t + "sí", "Hay" + w, "Tengo", "Tengo" + w, "Llevo", "Llevo" + w, "Sí tengo"},
                   azar);
}

}  // namespace vdr
