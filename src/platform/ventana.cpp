#include "platform/ventana.h"

#include <algorithm>

#include "platform/eventos.h"
#include "platform/reloj.h"
#include "platform/servicios.h"
#include "platform/terminacion.h"

namespace vdr {

namespace {
FabricaVistas& Fabrica() {
    static FabricaVistas fabrica;
    return fabrica;
}

// The modal windows open, the last shown last: while there is one, it alone takes input, as
// a modal dialog does. Boxes open inside one another and close innermost first.
std::vector<Ventana*>& ModalesAbiertas() {
    static std::vector<Ventana*> abiertas;
    return abiertas;
}
const Ventana* ModalAbierta() {
    return ModalesAbiertas().empty() ? nullptr : ModalesAbiertas().back();
}
}  // namespace

void InstalaFabricaVistas(FabricaVistas fabrica) { Fabrica() = std::move(fabrica); }

Control::Control(Ventana& ventana, std::string nombre, int indice, TipoControl tipo)
    : ventana_(ventana), nombre_(std::move(nombre)), indice_(indice), tipo_(tipo), lienzo_(1, 1) {}

void Control::Mueve(int x, int y) {
    x_ = x;
    y_ = y;
}

void Control::Mueve(int x, int y, int ancho, int alto) {
    x_ = x;
    y_ = y;
    if (ancho != lienzo_.Ancho() || alto != lienzo_.Alto()) lienzo_.Redimensiona(ancho, alto);
}

bool Control::Contiene(int xv, int yv) const {
    return xv >= x_ && yv >= y_ && xv < x_ + lienzo_.Ancho() && yv < y_ + lienzo_.Alto();
}

void Control::FijaVisible(bool visible) { visible_ = visible; }

void Control::AgregaElemento(const std::string& elemento) {
    if (!Ordenada) {
        Elementos.push_back(elemento);
        return;
    }
    const auto sitio = std::upper_bound(Elementos.begin(), Elementos.end(), elemento);
    Elementos.insert(sitio, elemento);
}

void Control::Refresca() { ventana_.Refresca(); }

Ventana::Ventana(std::string nombre, int ancho, int alto)
    : nombre_(std::move(nombre)), titulo_(nombre_), fondo_(ancho, alto) {
    if (Fabrica()) vista_ = Fabrica()(*this);
    fondo_.alRefrescar = [this] { Refresca(); };
}

Ventana::~Ventana() = default;

void Ventana::Mueve(int x, int y, int ancho, int alto) {
    x_ = x;
    y_ = y;
    if (ancho != fondo_.Ancho() || alto != fondo_.Alto()) fondo_.Redimensiona(ancho, alto);
    if (vista_) vista_->CambiaGeometria(x, y, ancho, alto);
}

void Ventana::Centra(int anchoPantalla, int altoPantalla) {
    Mueve((anchoPantalla - Ancho()) / 2, (altoPantalla - Alto()) / 2, Ancho(), Alto());
}

void Ventana::FijaTitulo(const std::string& titulo) {
    titulo_ = titulo;
    if (vista_) vista_->CambiaTitulo(titulo);
}

Control& Ventana::Agrega(const std::string& nombre, int indice, TipoControl tipo) {
    controles_.push_back(std::make_unique<Control>(*this, nombre, indice, tipo));
    Control& c = *controles_.back();
    c.Lienzo().alRefrescar = [this] { Refresca(); };
    return c;
}

Control* Ventana::Busca(const std::string& nombre, int indice) {
    for (auto& c : controles_) {
        if (c->Nombre() == nombre && c->Indice() == indice) return c.get();
    }
    return nullptr;
}

void Ventana::AlFrente(Control& control) {
    const auto it = std::find_if(controles_.begin(), controles_.end(),
                                 [&](const auto& c) { return c.get() == &control; });
    if (it == controles_.end()) return;
    auto propio = std::move(*it);
    controles_.erase(it);
    controles_.push_back(std::move(propio));
}

void Ventana::Muestra(bool pantallaCompleta) {
    visible_ = true;
    if (vista_) vista_->Muestra(pantallaCompleta);
}

void Ventana::MuestraModal() {
    // The program is ending: nobody is left to answer, and the caller takes the answer the
    // window starts with.
    if (TerminacionPedida()) return;
    visible_ = true;
    modal_ = true;
    struct Abierta {
        explicit Abierta(Ventana* v) : ventana(v) { ModalesAbiertas().push_back(v); }
        ~Abierta() { std::erase(ModalesAbiertas(), ventana); }
        Ventana* ventana;
    } abierta(this);
    // The box takes the input made from now on, not what was pressed before it showed.
    PasaEntradaRetenida();
    const EntradaNueva entrada;
    if (vista_) {
        vista_->EjecutaModal();
    } else {
        while (modal_) {
            EsperaEventos();
            if (!modal_ || !tic_) continue;
            Reloj& reloj = *Plataforma().reloj;
            reloj.DuermeHasta(proximoTic_);
            proximoTic_ = reloj.Milisegundos() + msTic_;
            Tic();
        }
    }
    visible_ = false;
}

bool Ventana::TomaEntrada() const {
    const Ventana* modal = ModalAbierta();
    return modal == nullptr || modal == this;
}

void Ventana::Oculta() {
    visible_ = false;
    if (vista_) vista_->Oculta();
}

void Ventana::ArrancaTic(int ms, std::function<void()> tic) {
    msTic_ = std::max(ms, 1);
    tic_ = std::move(tic);
    proximoTic_ = Plataforma().reloj->Milisegundos() + msTic_;
    if (vista_) vista_->ProgramaTic(msTic_);
}

void Ventana::ParaTic() {
    tic_ = nullptr;
    if (vista_) vista_->ProgramaTic(0);
}

void Ventana::Tic() {
    // A copy: the tick may stop itself, or start another.
    if (auto tic = tic_) tic();
}

void Ventana::Cierra() {
    ParaTic();
    const bool eraModal = modal_;
    modal_ = false;
    captura_ = nullptr;
    capturaPropia_ = false;
    pulsacionSoltada_ = false;
    if (eraModal && vista_) vista_->TerminaModal();
    Oculta();
}

void CierraVentanasModales() {
    // A copy, innermost first: each window leaves the list as its wait returns.
    const std::vector<Ventana*> abiertas = ModalesAbiertas();
    for (auto it = abiertas.rbegin(); it != abiertas.rend(); ++it) (*it)->Cierra();
}

void Ventana::Refresca() {
    if (vista_ && visible_) vista_->Repinta();
}

void Ventana::AplicaCursor(int codigo) {
    Cursor = codigo;
    if (vista_) vista_->CambiaCursor(codigo);
}

bool Ventana::PosicionRaton(int& x, int& y) { return vista_ && vista_->PosicionRaton(x, y); }

Control* Ventana::ControlEn(int x, int y) {
    for (auto it = controles_.rbegin(); it != controles_.rend(); ++it) {
        Control& c = **it;
        if (c.Visible() && c.Contiene(x, y)) return &c;
    }
    return nullptr;
}

void Ventana::Pulsa(int boton, int shift, int x, int y) {
    if (!TomaEntrada()) return;
    captura_ = ControlEn(x, y);
    // A press made while the table was busy counts only where what it met then is still
    // what it meets: it never waits to land on a button shown later at that spot.
    pulsacionSoltada_ = EntradaRetenida() && !(captura_ && captura_->AtiendeOcupada);
    if (pulsacionSoltada_) {
        captura_ = nullptr;
        capturaPropia_ = false;
        return;
    }
    capturaPropia_ = captura_ == nullptr;
    if (captura_) {
        if (!captura_->Activo) return;
        if (captura_->AlPulsar) captura_->AlPulsar(boton, shift, x - captura_->X(), y - captura_->Y());
        return;
    }
    if (AlPulsar) AlPulsar(boton, shift, x, y);
}

void Ventana::MueveRaton(int boton, int shift, int x, int y) {
    if (!TomaEntrada()) return;
    // The button held since a press that was let go drags nothing.
    if (pulsacionSoltada_) boton = 0;
    if (boton != 0 && capturaPropia_) {
        // A drag that began on the window itself stays with it, also over a control that
        // follows the pointer (the floating card of a drag).
        if (AlMover) AlMover(boton, shift, x, y);
        return;
    }
    Control* c = (boton != 0 && captura_) ? captura_ : ControlEn(x, y);
    if (c) {
        if (c->Activo && c->AlMover) c->AlMover(boton, shift, x - c->X(), y - c->Y());
        return;
    }
    if (AlMover) AlMover(boton, shift, x, y);
}

void Ventana::Suelta(int boton, int shift, int x, int y) {
    const bool propia = capturaPropia_;
    capturaPropia_ = false;
    if (pulsacionSoltada_) {
        pulsacionSoltada_ = false;
        captura_ = nullptr;
        return;
    }
    if (!TomaEntrada()) {
        captura_ = nullptr;
        return;
    }
    Control* c = captura_ ? captura_ : (propia ? nullptr : ControlEn(x, y));
    captura_ = nullptr;
    if (c) {
        if (!c->Activo) return;
        if (c->AlSoltar) c->AlSoltar(boton, shift, x - c->X(), y - c->Y());
        if (c->AlHacerClic && c->Contiene(x, y)) c->AlHacerClic();
        return;
    }
    if (AlSoltar) AlSoltar(boton, shift, x, y);
}

void Ventana::Tecla(int codigo) {
    if (!TomaEntrada() || EntradaRetenida()) return;
    if (codigo >= kTeclaInicio && !TomaTeclasDeEdicion) return;
    if (AlTecla) AlTecla(codigo);
}

void Ventana::PideAyuda() {
    if (!TomaEntrada() || TemaAyuda == 0) return;
    if (Ayuda* ayuda = Plataforma().ayuda) ayuda->MuestraTema(TemaAyuda);
}

std::string Ventana::DescripcionEn(int x, int y) {
    Control* c = ControlEn(x, y);
    return c ? c->Descripcion : std::string();
}

int Ventana::CursorEn(int x, int y) {
    Control* c = ControlEn(x, y);
    return (c && c->Cursor != 0) ? c->Cursor : Cursor;
}

}  // namespace vdr
