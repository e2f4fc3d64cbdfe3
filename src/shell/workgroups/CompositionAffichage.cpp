/*
 * Replaces the display shown in the main window: the old list and form are released, new ones are
 * built in a hidden host panel, and the available area is then divided between them. Selectionner
 * only activates objects of the workgroup tree and reports the differences as bits;
 * ChangerAffichage does the actual swap. FAffichageCourant links the steps, since release,
 * creation and layout all read it, so it changes between release and creation. Placer can run
 * again whenever the area changes, and it publishes its measurements in the globals below before
 * placing the form.
 */
#include "shell/workgroups/CompositionAffichage.h"

#include "datafile/OuvertureBase.h"
#include "framework/base/AfficherMessage.h"
#include "framework/files/Disque.h"
#include "lists/ui/WinCustomFicheListe.h"
#include "model/calendar/Periodes.h"
#include "model/records/Calendriers.h"
#include "model/records/Domaines.h"
#include "controls/lists/FormAffichageVOK.h"
#include "publication/ui/ActionsPublipostage.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"

#include <QtWidgets/QWidget>

#include <algorithm>
#include <exception>

// The step is the index plus one, so the leading 1 gives step 1 to an area of at least one pixel.
// A width of 1000 passes 1, 580, 700 and 900 but not 1060, which makes step 4.
const std::array<int32_t, 10> SeuilsLargeur{1, 580, 700, 900, 1060, 1220, 1380, 0, 0, 0};
const std::array<int32_t, 10> SeuilsHauteur{1, 385, 450, 510, 572, 634, 696, 0, 0, 0};

TEtapesTailleAffichage EtapesTailleAffichage;
QSize TailleZoneAffichage;
uint8_t IndiceLargeurColonnes = 0;
QSize TailleZoneListe;
QSize TailleInterieureListe;
QSize TailleZoneFiche;

namespace {

// Indexed by height step, unlike the two font tables. The seven entries match the seven non-zero
// thresholds, so filling another threshold means lengthening these tables and the clamp in
// IndiceTable.
constexpr std::array<int32_t, 7> HauteursLignes{16, 17, 18, 19, 19, 19, 20};
// By width step: with the fonts of a 96 dpi screen, and with larger system fonts.
constexpr std::array<int32_t, 7> PolicesA96{8, 8, 8, 9, 9, 9, 10};
constexpr std::array<int32_t, 7> PolicesAutres{6, 7, 7, 7, 7, 7, 8};

size_t IndiceTable(int32_t etape)
{
    // Steps count from 1 and tables from 0. The clamp keeps a step outside the tables usable: 0
    // reads the first entry, 9 reads the last.
    return static_cast<size_t>(std::clamp(etape, 1, 7) - 1);
}

} // namespace

int32_t ClasseDeTaille(const std::array<int32_t, 10>& seuils, int32_t taille)
{
    int32_t etape = 0;
    int32_t courant = 0;
    // The whole table is scanned instead of stopping at the first threshold that is too large,
    // because the zeros would break an early exit. The comparison is inclusive, so 700 is already
    // step 3, and of two equal thresholds the later position wins.
    for (size_t i = 0; i < seuils.size(); ++i) {
        const int32_t seuil = seuils[i];
        // A zero threshold is an unused position.
        if (seuil > 0 && taille >= seuil && seuil >= courant) {
            etape = static_cast<int32_t>(i) + 1;
            courant = seuil;
        }
    }
    return etape;
}

// Row height follows the height step and font size the width step. For 1000 by 500 the steps are 4
// and 3: IndiceLargeur is 3, the row height is 18, and the font size is 9 with polices96 or 7
// without.
TypeTailleAffichage TailleAffichagePour(int32_t largeur, int32_t hauteur, bool polices96)
{
    // An area under one pixel has no step of its own: it takes the smallest.
    const int32_t etapeLargeur = std::max(1, ClasseDeTaille(SeuilsLargeur, largeur));
    const int32_t etapeHauteur = std::max(1, ClasseDeTaille(SeuilsHauteur, hauteur));
    TypeTailleAffichage tailles;
    tailles.EtapeLargeur = static_cast<uint8_t>(etapeLargeur);
    tailles.EtapeHauteur = static_cast<uint8_t>(etapeHauteur);
    tailles.IndiceLargeur = static_cast<uint8_t>(etapeLargeur - 1);
    tailles.HauteurLigne = HauteursLignes[IndiceTable(etapeHauteur)];
    tailles.TaillePolice = (polices96 ? PolicesA96 : PolicesAutres)[IndiceTable(etapeLargeur)];
    return tailles;
}

// -----------------------------------------------------------------------------------------------------------

TCompositionAffichage::TCompositionAffichage(TGroupesDeTravailVOK* groupes) : FGroupes(groupes) {}

// Kept out of the header because QPointer::data() casts from QObject and needs the complete form
// type, which the header only declares. The result becomes null by itself once the form is
// destroyed.
TFormAffichageVOK* TCompositionAffichage::FicheCourante() const { return FFicheCourante.data(); }

TCompositionAffichage::~TCompositionAffichage()
{
    // The form is deleted at once here, as no display follows. Release comes before the host is
    // deleted: Cacher moves the form's control back out of the host, which would otherwise destroy
    // it as a child widget.
    LibererAffichage(false);
    FAffichageCourant = nullptr;
    delete FPanneauHote.data();
}

// Checks the chain from workgroup to display and stops at the first empty name, so an empty tab
// name answers for the workgroup alone, whatever display is given. It reads the flags left by the
// last tree update and activates nothing.
bool TCompositionAffichage::EstDisponible(const std::string& groupe, const std::string& onglet,
                                          const std::string& affichage) const
{
    const TGroupeDeTravail* g = FGroupes->GroupeParNom(groupe);
    if (g == nullptr || !g->Visible || !g->Actif)
        return false;
    if (onglet.empty())
        return true;
    const TOnglet* o = g->Onglets() != nullptr ? g->Onglets()->OngletParNom(onglet) : nullptr;
    if (o == nullptr || !o->Visible || !o->Actif)
        return false;
    if (affichage.empty())
        return true;
    const TAffichage* a = o->Affichages() != nullptr ? o->Affichages()->AffichageParNom(affichage) : nullptr;
    return a != nullptr && a->Visible && a->Actif;
}

namespace {

bool CacheAvecRegle(const TObjetAffichage* objet)
{
    // An object without an update rule is not reported, even when the tree update disabled it for
    // having nothing to offer.
    return (!objet->Visible || !objet->Actif) && objet->OnMiseAJour;
}

} // namespace

// The bits compare the target with the display current on entry, and are computed before Activer
// runs. Going to a named display in another tab of the same workgroup gives Onglet and Affichage,
// 6; without a current display the comparison can only give Groupe. A result of 0 means either
// that nothing differs or that the target was unknown or refused.
uint8_t TCompositionAffichage::Selectionner(const std::string& groupe, const std::string& onglet, bool forcer,
                                            const std::string& affichage)
{
    using namespace ChangementAffichage;
    const TAffichageVOK* c = FAffichageCourant;
    uint8_t bits = 0;
    bool choisi = false;
    if (TGroupeDeTravail* g = FGroupes->GroupeParNom(groupe)) {
        if (c == nullptr || c->GroupeDeTravail() != g)
            bits |= Groupe;
        if (CacheAvecRegle(g))
            bits |= Inaccessible;
        if (onglet.empty()) {
            choisi = g->Activer(false, true);
        } else if (TOnglet* o = g->Onglets() != nullptr ? g->Onglets()->OngletParNom(onglet) : nullptr) {
            if (c != nullptr && c->Onglet() != o)
                bits |= Onglet;
            if (CacheAvecRegle(o))
                bits |= Inaccessible;
            if (affichage.empty()) {
                choisi = o->Activer(true, true);
            } else if (TAffichage* a = o->Affichages() != nullptr ? o->Affichages()->AffichageParNom(affichage)
                                                                  : nullptr) {
                if (c != nullptr && c != a)
                    bits |= Affichage;
                if (CacheAvecRegle(a))
                    bits |= Inaccessible;
                choisi = a->Activer(true, true);
            }
        }
    }
    // Forcing asks for a rebuild even when the target is already shown. It does not depend on the
    // activation: an unknown workgroup returns exactly 4.
    if (forcer)
        return bits | Affichage;
    return choisi ? bits : 0;
}

void TCompositionAffichage::ChangerAffichage(TAffichageVOK* affichage, QWidget* panneauArrondi)
{
    try {
        ChangerSansProtection(affichage, panneauArrondi);
    } catch (const std::exception& e) {
        // Nothing half-built stays on screen: the composition falls back to no display.
        try {
            // FAffichageCourant still names the display being left or built, so its kind's entry
            // in the list table returns to the default object before the pointer is cleared.
            LibererAffichage(false);
        } catch (const std::exception&) {
            delete FFicheCourante.data();
        }
        // The state is cleared before the message appears, so code running while it is open finds
        // neither a current display nor a host.
        FAffichageCourant = nullptr;
        delete FPanneauHote.data();
        AfficherMessage(true, TexteException(e), "Exception lors du changement de l'affichage", true, 0,
                        BoutonsMessage::OK, 5);
    }
}

void TCompositionAffichage::ChangerSansProtection(TAffichageVOK* affichage, QWidget* panneauArrondi)
{
    // Must precede the assignment of FAffichageCourant, because the release uses the old display
    // to find which list table entry to reset.
    LibererAffichage(affichage != nullptr);
    const TAffichageVOK* ancien = FAffichageCourant;
    FAffichageCourant = affichage;
    if (affichage == nullptr) {
        // The strips forget their current chain's selection.
        if (TGroupeDeTravail* groupe = FGroupes->GroupeCourant())
            for (TObjetAffichage* objet = groupe; objet != nullptr;
                 objet = objet->SousObjets() != nullptr ? objet->SousObjets()->Courant() : nullptr)
                if (objet->OnDesactivation)
                    objet->OnDesactivation(objet, false);
        delete FPanneauHote.data();
        return;
    }
    // The old host can go immediately even if the click came from the form: Cacher has given the
    // control back to the form, and the form lives until its deferred deletion.
    delete FPanneauHote.data();
    auto* hote = new QWidget(panneauArrondi);
    hote->setObjectName(QStringLiteral("PanneauHote"));
    hote->setGeometry(0, 0, 0, 0);
    hote->setAutoFillBackground(false);
    // The host stays hidden and empty in size until Placer has run, so the intermediate states of
    // the construction are not painted.
    hote->hide();
    FPanneauHote = hote;
    // Done before creation so that the new list and form are built with the weeks they will show.
    // The first display has no predecessor and keeps the period as it is.
    if (ancien != nullptr)
        EchangerPeriodeAffichee(ancien, affichage);
    CreerAffichage();
    Placer();
    hote->show();
}

// Leaves FAffichageCourant and the host to the caller. `suivant` tells whether another display
// follows, which decides between deferred and immediate deletion of the form.
void TCompositionAffichage::LibererAffichage(bool suivant)
{
    if (TFormAffichageVOK* fiche = FFicheCourante.data()) {
        // Cleared before Cacher, so code reached from the form's Sortir no longer finds it as the
        // current form.
        FFicheCourante = nullptr;
        fiche->Cacher();
        if (suivant)
            // Freed after the current event: the click that led here may come from the form itself.
            fiche->deleteLater();
        else
            delete fiche;
    }
    if (FAffichageCourant != nullptr) {
        TypeInfosListe& infos = InfosGenre(FAffichageCourant->Genre);
        // The list is emptied while its window still exists, then the table is pointed at the
        // default object. Only after that may FListeCourante free the window, since the table
        // entry does not keep it alive.
        infos.Affichage->Vider();
        infos.Affichage = TAffichageListeParDefaut::Instance();
    }
    FListeCourante.reset();
    FActionCourrier.reset();
    FActionSMS.reset();
}

void TCompositionAffichage::CreerAffichage()
{
    TAffichageVOK* d = FAffichageCourant;
    FActionCourrier = CreerActionPublipostage(d->ClasseActionCourrier, d->ArgumentActionCourrier, d->ClasseInfosPublipostage);
    FActionSMS = CreerActionPublipostage(d->ClasseActionSMS, d->ArgumentActionSMS, d->ClasseInfosPublipostage);
    if (!d->ClasseListe.empty()) {
        std::unique_ptr<QWidget> fenetre = CreerClasseAffichage(d->ClasseListe);
        // A window that does not implement the list interface is destroyed at the end of this
        // block, and the table entry for the kind stays untouched.
        if (auto* liste = dynamic_cast<IAffichageListe*>(fenetre.get())) {
            if (auto* composition = dynamic_cast<ICompositionListe*>(fenetre.get()))
                composition->FixerComposition(this);
            liste->CreerMenuContextuel(d->GroupesMenuContextuel);
            // Moving the unique_ptr leaves the window at the same address, so `liste` remains
            // valid below. The shared_ptr stored next has an empty owner: copying or dropping it
            // frees nothing.
            FListeCourante = std::move(fenetre);
            // The composition owns the window; the table only points at it while the display is current.
            InfosGenre(d->Genre).Affichage = std::shared_ptr<IAffichageListe>(std::shared_ptr<void>(), liste);
            liste->Integrer(FPanneauHote.data(), d->OptionsIntegration);
            // A base shown read-only: no creation row, no editing in place.
            if (TQxSkinListe* controle = liste->Liste(); controle != nullptr && ::ModeConsultation())
                RetirerEditionEnConsultation(*controle, d->OptionsIntegration);
            liste->Actualiser(false);
        }
    }
    std::unique_ptr<QWidget> forme = CreerClasseAffichage(d->ClasseFicheConstruite());
    if (auto* fiche = dynamic_cast<TFormAffichageVOK*>(forme.get())) {
        // From here only the QPointer refers to the form, and LibererAffichage deletes it. An
        // object of another class stays in `forme` and is destroyed on return.
        forme.release();
        FFicheCourante = fiche;
        // Set before MontrerDans, which calls Entrer: a form may need its display there.
        fiche->Affichage = d;
        fiche->MontrerDans(FPanneauHote.data());
    }
}

bool TCompositionAffichage::PublipostageCourrierPossible() const
{
    return FActionCourrier != nullptr && FActionCourrier->EstDisponible();
}

bool TCompositionAffichage::PublipostageSMSPossible() const { return FActionSMS != nullptr && FActionSMS->EstDisponible(); }

bool TCompositionAffichage::LancerPublipostageCourrier()
{
    return PublipostageCourrierPossible() && FActionCourrier->Executer(nullptr);
}

bool TCompositionAffichage::LancerPublipostageSMS() { return PublipostageSMSPossible() && FActionSMS->Executer(nullptr); }

void TCompositionAffichage::EchangerPeriodeAffichee(const TAffichageVOK* ancien, const TAffichageVOK* nouveau)
{
    // Only a change between a display with periods and one without alters the period. Two displays
    // that both have periods share the chosen one, and nothing is touched.
    if (nouveau->ModePeriodes == 0 && (ancien->ModePeriodes != 0 || ancien == nouveau)) {
        // A display without periods shows the whole year; the period shown before is kept for the way back.
        PeriodeSauvee = PeriodeChoisie();
        PeriodeChoisie() = 1;
        SemainesCourantes() = TypeDomaineHebdomadaire::Toutes();
        InitialiserSemainesDesCalendriers();
    } else if (nouveau->ModePeriodes != 0 && ancien->ModePeriodes == 0) {
        // Zero means that no period was saved. The existence test is needed because periods can be
        // deleted while a display without periods is shown.
        if (PeriodeSauvee != 0 && PeriodeExiste(PeriodeSauvee)) {
            SemainesCourantes() = DomaineSemainesPeriode(PeriodeSauvee);
            PeriodeChoisie() = PeriodeSauvee;
        } else {
            // Deleted meanwhile: the full year.
            SemainesCourantes() = TypeDomaineHebdomadaire::Toutes();
            PeriodeChoisie() = PeriodeDIdent(IdentPeriodeAnneeComplete());
        }
        CalculerSemainesDesCalendriers();
    }
}

// Does nothing without a form and a host. The measurements come from the host's parent, because
// the host itself is resized here.
void TCompositionAffichage::Placer()
{
    TFormAffichageVOK* fiche = FFicheCourante.data();
    QWidget* hote = FPanneauHote.data();
    if (fiche == nullptr || hote == nullptr || FAffichageCourant == nullptr)
        return;
    QWidget* p = hote->parentWidget();
    const int32_t largeurP = p != nullptr ? p->width() : 0;
    const int32_t hauteurP = p != nullptr ? p->height() : 0;
    QWidget* choix = PanneauChoixPeriodes.data();
    const bool avecChoix = choix != nullptr && FAffichageCourant->AvecChoixPeriodes(fiche);
    if (choix != nullptr) {
        if (avecChoix) {
            // Qt hides a widget when its parent changes, which is why show() comes after this and
            // after the geometry.
            if (choix->parentWidget() != p)
                choix->setParent(p);
            // Each calendar takes 25 pixels. With two calendars the panel is 50 high and starts 53
            // above the bottom edge, leaving 3 pixels around it; the display area then loses 53
            // pixels of height.
            const int32_t hauteur = 25 * static_cast<int32_t>(NombreCalendriers());
            choix->setGeometry(3, hauteurP - hauteur - 3, largeurP - 6, hauteur);
            choix->show();
        } else {
            choix->hide();
        }
        choix->setEnabled(avecChoix);
    }
    const int32_t w = largeurP;
    const int32_t h = hauteurP - (avecChoix ? choix->height() + 3 : 0);
    hote->setGeometry(0, 0, w, h);

    const auto& petitesPolices = CrochetsDeLApplicationGroupes().PetitesPolices;
    // Without the hook the first font table is used; with it, the hook's answer decides.
    const TypeTailleAffichage tailles = TailleAffichagePour(w, h, !petitesPolices || petitesPolices());
    // The form receives the area less 5 pixels on each side and may lower both values. What it
    // leaves in width goes to the list.
    int32_t largeurN = w - 10;
    int32_t hauteurN = h - 10;
    fiche->GetTailleNecessaire(tailles, largeurN, hauteurN);

    // For an area of 1000 by 700 and a form needing 600 by 690, the list spans 5 to 390 across and
    // 5 to 695 down, and the form starts at 395. A form keeping all 990 pixels puts the list's
    // right edge at 0 and starts at 5.
    TRectangleAffichage liste{5, 5, w - largeurN - 10, hauteurN + 5};
    InfosGenre(FAffichageCourant->Genre).Affichage->DimensionnerColonnes(tailles, liste);

    // Published after the column sizing, so that a change it makes to `liste` is included, and
    // before the form is placed, so that the form can read the new values.
    EtapesTailleAffichage = {tailles.EtapeLargeur, tailles.EtapeHauteur};
    TailleZoneAffichage = QSize(w, h);
    IndiceLargeurColonnes = tailles.IndiceLargeur;
    TailleZoneFiche = QSize(w - liste.Droite - 10, liste.Bas - liste.Haut);
    TailleZoneListe = QSize(liste.Droite - liste.Gauche, liste.Bas - liste.Haut);
    TailleInterieureListe = QSize(TailleZoneListe.width() - 2, TailleZoneListe.height() - 2);

    TRectangleAffichage rectangle{liste.Droite + 5, liste.Haut, 0, liste.Bas};
    // If the list ended at 350 instead of 390, a form with a required width of 600 would run from
    // 355 to 955; otherwise it would stretch to 995, the right margin.
    rectangle.Droite = FAffichageCourant->FicheALargeurNecessaire ? rectangle.Gauche + largeurN : w - 5;
    fiche->Placer(tailles, rectangle);
}

void TCompositionAffichage::Actualiser(int32_t argument)
{
    if (FFicheCourante)
        FFicheCourante->Actualiser(argument);
}
