/*
 * Runs the modal window in which a replacement is chosen for a course or for an absence. Choix
 * holds the zones to fill and does the placing; Cadre shows the candidates, and RemplacantChoisi
 * records the one picked. One of the two initialisers must run before Executer, because Preparer,
 * which they call, creates Cadre and sizes the window. The window closes with 1 once the placing
 * is done and with 2 on cancel, while FModifie remembers partial changes so that the caller is
 * told of them in either case.
 */
#include "absences/ui/FicheSelectionRemplacant.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "absences/ui/FicheGrilleAbsences.h"
#include "absences/ui/FicheSelectionRemplacantEtendu.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/Patience.h"
#include "framework/files/Disque.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/WinAffRessource.h"
#include "model/records/Professeurs.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QTimer>

#include <exception>

namespace fiche_selection_remplacant {

// The window open at the moment, through which the hooks registered at the end of the file find
// the current choice.
QPointer<TFicheSelectionRemplacant> FicheOuverteFSR;
constexpr int32_t HauteurBoutonsFSR = 34, MargeFSR = 4;

void SignalerFSR(const std::string& message)
{
    AfficherMessage(true, TraduireCle("WinGrillModificationImpossible") + (message.empty() ? "" : "\n" + message), {},
                    true, 0, BoutonsMessage::OK, 3);
}

} // namespace fiche_selection_remplacant
namespace fsrm = fiche_selection_remplacant;

TFicheSelectionRemplacant* FicheSelectionRemplacantOuverte() { return fsrm::FicheOuverteFSR.data(); }

TFicheSelectionRemplacant::TFicheSelectionRemplacant()
    : TQxSkinFormArrondie(nullptr, nullptr, nullptr, TexteTraduit("FrameSelectionRemplacantProfesseursDisponibles"))
{
    setObjectName(QStringLiteral("FicheSelectionRemplacant"));
    QWidget* zone = ZoneClient();
    PanelRemplacants = new QWidget(zone);
    PanelRemplacants->setObjectName(QStringLiteral("PanelRemplacants"));
    // The buttons are children of the client zone, so Qt deletes them with the window.
    auto bouton = [zone](const char* cle, const char* nom, int32_t largeur) {
        auto* b = new TQxbsSkinButton(zone);
        b->setObjectName(QString::fromLatin1(nom));
        b->SetCaption(TexteTraduit(cle));
        b->resize(largeur, 25);
        return b;
    };
    BtnAnnuler = bouton("FicSelectionRemplacantAnnuler", "BtnAnnuler", 80);
    DonnerRoleDialogue(*BtnAnnuler, TBoutonDialogue::Annuler);
    BtnAnnuler->OnClick = [this](QObject*) { done(2); };
    BtnValider = bouton("FicSelectionRemplacantValider", "BtnValider", 80);
    BtnValider->OnClick = [this](QObject*) { BtnValiderClick(); };
    BtnChangementPlace = bouton("FicSelectionRemplacantChercherEnChangeantDePlace", "BtnChangementPlace", 210);
    BtnChangementPlace->OnClick = [this](QObject*) { BtnChangementPlaceClick(); };
    SetClientWidth(394);
    // Starting size; Preparer replaces it once the candidates are known.
    SetClientHeight(700);
    setMinimumHeight(200);
    fsrm::FicheOuverteFSR = this;
}

TFicheSelectionRemplacant::~TFicheSelectionRemplacant()
{
    // The timer's link goes first: a tick must not reach a window being destroyed.
    LierMinuterie(nullptr);
    // Cleared just when it still designates this window, in case another one has registered since.
    if (fsrm::FicheOuverteFSR == this)
        fsrm::FicheOuverteFSR = nullptr;
}

// Stores the window in a property of the timer, through which a tick can find it. The former timer
// loses its property first, since an invalid QVariant removes it; passing null simply undoes the
// link.
void TFicheSelectionRemplacant::LierMinuterie(QTimer* minuterie)
{
    if (FMinuterie)
        FMinuterie->setProperty("FicheSelectionRemplacant", QVariant());
    FMinuterie = minuterie;
    if (FMinuterie)
        FMinuterie->setProperty("FicheSelectionRemplacant", QVariant::fromValue(static_cast<QObject*>(this)));
}

void TFicheSelectionRemplacant::InitialiserPourCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                                     uint8_t genre, uint32_t ressourceRemplacee)
{
    Choix.InitialiserPourCours(cours, semaines, genre, ressourceRemplacee);
    // Set before Preparer, which counts this button in the window's width when it is shown.
    BtnChangementPlace->setVisible(genre == GenreRessource::Professeur);
    SetResizeable(true);
    Preparer();
}

bool TFicheSelectionRemplacant::InitialiserPourAbsence(uint8_t genre, uint32_t ressource, uint32_t placeDebut,
                                                       uint32_t placeFin, bool seulementAbsences)
{
    const bool zones = Choix.InitialiserPourAbsence(genre, ressource, placeDebut, placeFin, seulementAbsences);
    BtnChangementPlace->setVisible(false);
    SetResizeable(true);
    // Without zones nothing is prepared and Cadre may not exist, so the caller must not execute
    // the window after a false.
    if (zones)
        Preparer();
    return zones;
}

// Also called again after a partial placing or an extended search without result. It leaves
// RessourceChoisie alone, so those callers first clear it with RemplacantChoisi(0, false).
void TFicheSelectionRemplacant::Preparer()
{
    static const char* const titres[] = {
        "FrameSelectionRemplacantProfesseursDisponibles", "FrameSelectionRemplacantGroupesDisponibles",
        "FrameSelectionRemplacantClassesDisponibles", "FrameSelectionRemplacantPartiesDisponibles",
        "FrameSelectionRemplacantSallesDisponibles"};
    // A Genre above 4 takes the last title.
    SetCaption(TexteTraduit(titres[std::min<uint8_t>(Choix.Genre, 4)]));
    // Created once with the Genre of that moment, then just refreshed on later calls.
    if (!Cadre) {
        Cadre = new TFrameSelectionRemplacant(PanelRemplacants, Choix.Genre, this, &ProprietesSelectionRemplacant());
        Cadre->show();
    }
    QElapsedTimer chrono;
    chrono.start();
    ExecuterSousPatience(TraduireCle("FicGrAbsPatientez"), [&] { Cadre->Actualiser(); });
    DureePreparation = chrono.elapsed();
    int32_t boutons = BtnValider->width() + BtnAnnuler->width() + 3 * fsrm::MargeFSR;
    // isVisibleTo answers for the button's own state even before the window is shown, when
    // isVisible would still be false.
    if (BtnChangementPlace->isVisibleTo(this))
        boutons += BtnChangementPlace->width() + fsrm::MargeFSR;
    // With three buttons: 80 + 80 + 12 + 210 + 4 = 386, exactly 394 - 8, so the width stays 394.
    // Wider buttons would widen the window.
    const int32_t largeur = 2 * fsrm::MargeFSR + std::max(394 - 2 * fsrm::MargeFSR, boutons);
    SetClientWidth(largeur);
    SetClientHeight(Cadre->HauteurPreferee() + fsrm::HauteurBoutonsFSR + 2 * fsrm::MargeFSR);
    setMinimumWidth(width());
    PlacerSurEcranPrincipal(this);
    Disposer();
    // Stays off until RemplacantChoisi receives a non-zero choice.
    BtnValider->setEnabled(false);
}

void TFicheSelectionRemplacant::FournirRemplacants(TypeDiagnostics ignores,
                                                   const TEvaluationRemplacement::TFiltre& filtre,
                                                   TFournitureRemplacants& f)
{
    Choix.Fournir(ignores, filtre, f);
}

void TFicheSelectionRemplacant::RemplacantChoisi(int32_t ressource, bool complet)
{
    RessourceChoisie = ressource;
    ChoixComplet = complet;
    // Zero means no choice: it turns the button off and stops the timer, if there is one.
    BtnValider->setEnabled(ressource != 0);
    if (FMinuterie) {
        if (ressource != 0)
            FMinuterie->start();
        else
            FMinuterie->stop();
    }
}

bool TFicheSelectionRemplacant::PlaceDansZonesDuChoix(uint32_t place, int32_t& ressource) const
{
    if (RessourceChoisie == 0)
        return false;
    // Filled in even when the place turns out to lie outside the zones; the return value tells
    // which.
    ressource = RessourceChoisie;
    return Choix.PlaceDansZones(RessourceChoisie, place);
}

bool TFicheSelectionRemplacant::BtnValiderClick()
{
    if (RessourceChoisie == 0)
        return false;
    std::vector<std::string> restees;
    // Stays false when Valider throws, so the exception takes the same path as a partial placing.
    bool tout = false;
    try {
        // Zones not placed come back in restees, and fewer of them than there are zones means
        // something changed: 2 left out of 3 counts as modified. A choice that was not complete
        // counts as modified in any case.
        tout = Choix.Valider(RessourceChoisie, ChoixComplet, ConfirmerFairePlace,
                             [](const std::string& m) { fsrm::SignalerFSR(m); }, &restees);
        // A zone given up or refused leaves the rest as they were placed.
        FModifie = FModifie || tout || restees.size() < Choix.Zones.Nombre() || !ChoixComplet;
    } catch (const std::exception& x) {
        // The exception may come after some zones were placed, so a change is assumed.
        FModifie = true;
        AfficherMessage(true, TraduireCle("WinGrillModificationImpossible") + "\n" + TexteException(x),
                        TraduireCle("FicSelectionRemplacantBug"), true, 0, BoutonsMessage::OK, 3);
        // Added to the list so that the message below repeats it with the zones left.
        restees.push_back(TexteException(x));
    }
    if (tout) {
        done(1);
        return true;
    }
    std::string liste;
    for (const std::string& z : restees)
        liste += "\n" + z;
    AfficherMessage(true, TraduireCle("FicSelectionRemplacantZonesRestantes") + liste, {}, true, 0, BoutonsMessage::OK,
                    3);
    // The candidates must be worked out again for what is left, so the old choice is dropped first
    // and the window stays open.
    RemplacantChoisi(0, false);
    Preparer();
    return false;
}

void TFicheSelectionRemplacant::BtnChangementPlaceClick()
{
    // Hiding a dialog ends its running exec(), which returns once this handler is over. Events are
    // processed at once so that the window is gone from the screen before the extended search
    // opens.
    hide();
    QCoreApplication::processEvents();
    uint32_t choisi = 0;
    const int32_t r = ChoisirRemplacantEtendu(Choix.Cours, Choix.Semaines, Choix.Genre, Choix.RessourceRemplacee, true,
                                              choisi);
    if (r == ResultatRechercheEtendue::OK) {
        FModifie = true;
        done(1);
    } else if (r == ResultatRechercheEtendue::SansChanger) {
        // The search changed nothing: the choice starts again, and FRelancer makes Executer reopen
        // the hidden window.
        RemplacantChoisi(0, false);
        Preparer();
        FRelancer = true;
    } else {
        done(2);
    }
}

int32_t TFicheSelectionRemplacant::Executer()
{
    int32_t resultat = 0;
    do {
        // Reset before each run, otherwise one return from the extended search would reopen the
        // window for ever.
        FRelancer = false;
        resultat = exec();
    } while (FRelancer);
    return resultat;
}

void TFicheSelectionRemplacant::resizeEvent(QResizeEvent* e)
{
    TQxSkinFormArrondie::resizeEvent(e);
    Disposer();
}

void TFicheSelectionRemplacant::Disposer()
{
    QWidget* zone = ZoneClient();
    if (!zone)
        return;
    const int32_t w = zone->width(), h = zone->height(), m = fsrm::MargeFSR;
    // The floor of 10 pixels keeps the panel's size positive in a very small window.
    PanelRemplacants->setGeometry(m, m, std::max(w - 2 * m, 10), std::max(h - fsrm::HauteurBoutonsFSR - 2 * m, 10));
    // Null while the constructor sets the first sizes, before Preparer has run.
    if (Cadre)
        Cadre->AjusterALaFiche();
    // In a zone 700 high the buttons start at 670 and, being 25 high, end 5 pixels above the edge.
    const int32_t y = h - fsrm::HauteurBoutonsFSR + 4;
    BtnValider->move(w - BtnValider->width() - m, y);
    BtnAnnuler->move(BtnValider->x() - BtnAnnuler->width() - m, y);
    BtnChangementPlace->move(m, y);
}

bool ChoisirRemplacantPourCours(uint8_t genre, uint32_t ressourceRemplacee, uint32_t cours,
                                const TypeDomaineHebdomadaire& semaines, QTimer* minuterie)
{
    TFicheSelectionRemplacant fiche;
    fiche.InitialiserPourCours(cours, semaines, genre, ressourceRemplacee);
    fiche.LierMinuterie(minuterie);
    // True as soon as something was changed, even if the window was then cancelled after a partial
    // placing.
    return fiche.Executer() == 1 || fiche.Modifie();
}

bool ChoisirRemplacantPourAbsence(uint8_t genre, uint32_t ressource, uint32_t placeDebut, uint32_t placeFin,
                                  QTimer* minuterie, bool seulementAbsences)
{
    TFicheSelectionRemplacant fiche;
    // No zone to fill: the window is not shown and nothing has changed.
    if (!fiche.InitialiserPourAbsence(genre, ressource, placeDebut, placeFin, seulementAbsences))
        return false;
    fiche.LierMinuterie(minuterie);
    return fiche.Executer() == 1 || fiche.Modifie();
}

void InscrireFicheSelectionRemplacant()
{
    VOK_UNITE_INSCRITE();
    // Lets the absences grid open the window and question it through hooks. Both openings are for
    // teachers and pass no timer.
    CrochetsGrilleAbsences& c = CrochetsDeLaGrilleAbsences();
    c.ChoisirRemplacant = [](uint32_t professeur, uint32_t debut, uint32_t fin) {
        return ChoisirRemplacantPourAbsence(GenreRessource::Professeur, professeur, debut, fin, nullptr, true);
    };
    c.ChoisirRemplacantPourCours = [](uint32_t professeur, uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
        return ChoisirRemplacantPourCours(GenreRessource::Professeur, professeur, cours, semaines, nullptr);
    };
    c.PlaceDansZonesDuChoix = [](uint32_t place, std::string& texte) {
        const TFicheSelectionRemplacant* f = FicheSelectionRemplacantOuverte();
        int32_t ressource = 0;
        // False without an open window, without a choice, or for a place outside its zones; texte
        // is then left untouched.
        if (!f || !f->PlaceDansZonesDuChoix(place, ressource))
            return false;
        // These two values are not resource numbers, so they are sorted out before the cast and
        // the name lookup.
        if (ressource == LigneRemplacant::Aucun)
            texte = TraduireCle("WinConstAucun");
        else if (ressource == LigneRemplacant::Permanence)
            texte = TraduireCle("WinConstPermanence");
        else
            NomRessource(f->Choix.Genre, uint32_t(ressource), 3, texte, 3);
        return true;
    };
}
