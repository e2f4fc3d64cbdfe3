/*
 * Runs a modal search over a week grid: the user picks a teacher, a place and perhaps a room, and
 * validation places the course through Recherche. Actualiser rebuilds the window for the week
 * shown and drops the chosen place, while the chosen teacher stays in Recherche across weeks. A
 * click in the grid refills the lists of free teachers and rooms; a choice in a list or in the
 * frame goes through RafraichirApresChoix, which repaints and settles the validation button.
 * Initialiser must come first, since the first Actualiser builds the frame from the genre it sets.
 */
#include "absences/ui/FicheSelectionRemplacantEtendu.h"
#include "controls/buttons/BoutonsDialogue.h"
#include "placement/solver/ContextePlacement.h"

#include "absences/EmploiDuTempsParSemaine.h"
#include "absences/WinAbsen.h"
#include "absences/ui/PseudoBloc.h"
#include "absences/ui/SubstitutsGrille.h"
#include "controls/base/Application.h"
#include "controls/base/ImagesApplication.h"
#include "controls/buttons/QxCheckBox.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/calendar/VclEdDom.h"
#include "controls/calendar/VclObDom.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/DateUtils.h"
#include "framework/base/FormatSettings.h"
#include "model/records/JoursOuvres.h"
#include "model/calendar/AnneeScolaire.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "grid/CommandesGrille.h"
#include "grid/GrilleZoom.h"
#include "grid/QxGrille.h"
#include "model/records/Disponibilites.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "placement/model/Diagnostics.h"
#include "placement/ui/FicStand.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cstdio>

namespace fiche_selection_remplacant_etendu {

// Colours are written blue, green, red: 0xFFFF80 has full blue and green and half red, hence the
// pale cyan, and 0x0000C0 below is a red.
constexpr TColor GrisBloc = 0xE1E1E1, CyanPale = 0xFFFF80, Blanc = 0xFFFFFF, FondGrille = 0xF0F0F0;
constexpr TColor VerteGrille = 0x00A000, RougeGrille = 0x0000C0;

// Held to at least 1 because RemplirListesLibres divides by it to split a place into day and hour.
uint32_t PlacesParJourSRE() { return uint32_t(std::max(InfosBase().NombrePlacesParJour, 1)); }

// The column keeps the pointer to the vector and reads it at each paint, so refilling the vector
// and repainting is enough to show new names. The vector must therefore outlive the list, and cle
// must be a lasting string such as a literal. Genre 0 names teachers; another value names rooms.
void AjouterColonneNoms(TQxSkinListe* liste, const char* cle, uint8_t genre, const std::vector<uint32_t>* lignes)
{
    liste->SupprimerColonnes();
    liste->AjouterColonne(
        "1", 200,
        [cle](TVokStringList* l, int32_t, int32_t, QRect& r, TListVokDrawState) {
            if (QPainter* p = l->Canvas()) {
                QFont f = p->font();
                f.setBold(true);
                p->setFont(f);
                p->drawText(r.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, TexteTraduit(cle));
            }
        },
        nullptr,
        [genre, lignes](TVokStringList* l, int32_t, int32_t ligne, QRect& r, TListVokDrawState) {
            QPainter* p = l->Canvas();
            // Row 0 is the title, so with one fixed row, row 3 shows element 2.
            const int32_t i = ligne - l->FixedRows();
            // The vectors can be emptied before the row count follows, so a paint in between may
            // ask for a row that has no element.
            if (!p || i < 0 || size_t(i) >= lignes->size())
                return;
            const uint32_t n = (*lignes)[size_t(i)];
            const std::string nom = genre == 0 ? NomCompletProfesseur(n, 2) : NomSalle(n);
            p->drawText(r.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(nom));
        },
        nullptr, "");
}

// Bits 28, 29 and 30 for a wish, a soft and a hard unavailability of the teacher at the place.
uint32_t EtatDisponibilite(uint32_t professeur, uint32_t place, const TypeDomaineHebdomadaire& semaines)
{
    // The callback captures nothing and gets its context through a void pointer, so the place, the
    // bit under test and the result travel together here.
    struct Etat {
        uint32_t Place = 0, Bit = 0, Valeur = 0;
    } e{place, 0, 0};
    for (uint8_t g : {GD_Voeu, GD_IndisponibiliteSouple, GD_IndisponibiliteDure}) {
        // The bits add up: a place under both a soft and a hard unavailability comes back with 29
        // and 30 set, and CouleurCellule tests the one that fits its case.
        e.Bit = 1u << (28 + g);
        ParcourirDisponibilitesArticle(GA_Professeur, professeur, g, semaines, false, &e, [](void* donnees) -> int32_t {
            auto* x = static_cast<Etat*>(donnees);
            const TDisponibilite* d = DisponibiliteCourante();
            // Both ends count: a record from place 10 to 12 covers 10, 11 and 12.
            if (d && x->Place >= d->PlaceDebut && x->Place <= d->PlaceFin)
                x->Valeur |= x->Bit;
            return 0;
        });
    }
    return e.Valeur;
}

} // namespace fiche_selection_remplacant_etendu
namespace fsre = fiche_selection_remplacant_etendu;

// Given to Recherche.Poser by BtnValiderClick as its question callback. The error is first turned
// into the refusal that the shared confirmation understands, and the answer goes back unchanged.
int32_t ConfirmerFairePlace(const EErreurPoseSubstitutFairePlace& erreur, bool offert)
{
    return ConfirmerPoseSubstitut(RefusDeLErreurPose(erreur), offert ? 1 : 0,
                                  TraduireCle("WinGrillAmenagementVOKImpossible"));
}

// Centres the window on the screen of the main window, or on the primary one when there is no main
// window. The size is cut to the available area but not enlarged: a 1000 by 720 window in a 1280
// by 680 area becomes 1000 by 680, placed 140 from the left edge.
void PlacerSurEcranPrincipal(QWidget* fenetre)
{
    const QWidget* principale = Application() != nullptr ? Application()->MainForm() : nullptr;
    const QScreen* ecran = principale != nullptr && principale->screen() != nullptr ? principale->screen()
                                                                                     : QGuiApplication::primaryScreen();
    // Without a screen the window keeps its size and position.
    if (ecran == nullptr)
        return;
    const QRect zone = ecran->availableGeometry();
    const QSize taille(std::min(fenetre->width(), zone.width()), std::min(fenetre->height(), zone.height()));
    fenetre->resize(taille);
    fenetre->move(zone.left() + (zone.width() - taille.width()) / 2, zone.top() + (zone.height() - taille.height()) / 2);
}

// Builds the controls as children of the client zone, which deletes them with the window. The
// frame is left out because its genre is not known until Initialiser; the first Actualiser creates
// it.
TFicheSelectionRemplacantEtendu::TFicheSelectionRemplacantEtendu()
    : TQxSkinFormArrondie(nullptr, nullptr, nullptr, TexteTraduit("FrameSelectionRemplacantProfesseursDisponibles"))
{
    setObjectName(QStringLiteral("FicheSelectionRemplacantEtendu"));
    QWidget* zone = ZoneClient();
    auto bouton = [zone](const char* cle, const char* nom) {
        auto* b = new TQxbsSkinButton(zone);
        b->setObjectName(QString::fromLatin1(nom));
        b->SetCaption(TexteTraduit(cle));
        b->resize(150, 25);
        return b;
    };
    BtnAnnuler = bouton("FicSelectionRemplacantAnnuler", "BtnAnnuler");
    DonnerRoleDialogue(*BtnAnnuler, TBoutonDialogue::Annuler);
    BtnAnnuler->OnClick = [this](QObject*) { done(ResultatRechercheEtendue::Annuler); };
    BtnValider = bouton("FicSelectionRemplacantValider", "BtnValider");
    BtnValider->OnClick = [this](QObject*) { BtnValiderClick(); };
    BtnChangementPlace = bouton("FicSelectionRemplacantEtenduChercherSansChanger", "BtnChangementPlace");
    BtnChangementPlace->resize(260, 25);
    BtnChangementPlace->OnClick = [this](QObject*) {
        // Outside the slave form the click has no effect, as this result code has a meaning just
        // for the caller that ran the search.
        if (EstEsclave())
            done(ResultatRechercheEtendue::SansChanger);
    };

    ObjetChoixSemaine = new TObjetDomaine(zone);
    ObjetChoixSemaine->setObjectName(QStringLiteral("ObjetChoixSemaine"));
    ObjetChoixSemaine->SetNombreDomaines(1);
    ObjetChoixSemaine->SetOptionDomaine(TypeOptionDomaine::OdSansBouton);
    ObjetChoixSemaine->SetAfficherTotal(true);
    ObjetChoixSemaine->SetInfosMois(true);
    ObjetChoixSemaine->SetCellHint(true);
    // Bounded by the school year: the months under the weeks start from its first day.
    ObjetChoixSemaine->SetPremierJour(DateToStr(InfosBase().DateDebutAnnee));
    ObjetChoixSemaine->SetDernierJour(DateToStr(InfosBase().DateFinAnnee));
    if (TCustomDomaine* d = ObjetChoixSemaine->Domaine(1)) {
        // One week at a time can be picked, among weeks 1 to 52. Week 1 is a starting value that
        // Initialiser replaces.
        d->SetModeEdition(TypeModeEditionCustomDomaine::meUneSeuleSemaine);
        d->AffecterSemainesActives(TypeDomaineHebdomadaire::DeA(1, 52));
        d->AffecterSemaines(TypeDomaineHebdomadaire::DeA(1, 1));
    }
    ObjetChoixSemaine->SurAccederInfoFantome = [](QObject*, int32_t semaine) {
        return TMethodesCalendrier::DateDeLaSemaine(semaine, InfosBase().DateDebutAnnee);
    };
    // Connected after the first week is set, so that setting it cannot reach Actualiser while the
    // grid, the box and the lists do not exist yet.
    ObjetChoixSemaine->SurPostModificationDomaine = [this](QObject*, int32_t) { Actualiser(); };

    GrillePlagesRemplacants = new TQxCustomGrille(zone);
    GrillePlagesRemplacants->setObjectName(QStringLiteral("GrillePlagesRemplacants"));
    ConfigurerGrilleSemaine(*GrillePlagesRemplacants);
    GrillePlagesRemplacants->SetMinRowHeight(15);
    GrillePlagesRemplacants->OnDrawCell = [this](QObject*, QPainter& p, int32_t colonne, int32_t ligne, const QRect& r) {
        DessinerCellule(p, colonne, ligne, r);
    };
    GrillePlagesRemplacants->SurGrilleMouseDown = [this](QObject*, Qt::MouseButton b, TShiftState, int32_t, int32_t,
                                                         TCoordonneeGrille c) {
        if (b == Qt::LeftButton)
            ChoisirPlace(c.Colonne, c.Ligne);
    };
    GrillePlagesRemplacants->SurRequeteSeparateurGrille = [this](QObject*, TDirectionStyle, TCoordonneeGrille c) {
        return StyleLigneGrilleHoraire(*GrillePlagesRemplacants, c);
    };
    CBSalleCoursInitialDispo = new TQxSkinCheckBox(zone);
    CBSalleCoursInitialDispo->setObjectName(QStringLiteral("CBSalleCoursInitialDispo"));
    CBSalleCoursInitialDispo->SetCaption(TexteTraduit("FicSelectionRemplacantEtenduUniquementLesPlages"));
    CBSalleCoursInitialDispo->OnClick = [this](QObject*) {
        TOptionsSelectionRemplacant o;
        // The whole set of options is read before one is changed and written back, so the other
        // options keep their stored values.
        o.Lire(ProprietesSelectionRemplacant());
        o.SalleDisponible = CBSalleCoursInitialDispo->Checked();
        o.Ecrire(ProprietesSelectionRemplacant());
        Actualiser();
    };
    LabelChoisirPlace = new QLabel(TexteTraduit("FicSelectionRemplacantEtenduChoississezUnePlace"), zone);
    LabelChoisirPlace->setWordWrap(true);
    LabelChoisirPlace->setAlignment(Qt::AlignCenter);
    TitreRessourcesDispos = new QLabel(zone);
    TitreRessourcesDispos->setObjectName(QStringLiteral("TitreRessourcesDispos"));
    TitreRessourcesDispos->setAlignment(Qt::AlignCenter);
    const auto liste = [zone](const char* nom) {
        auto* l = new TQxSkinListe(zone);
        l->setObjectName(QString::fromLatin1(nom));
        l->Liste()->SetFixedCols(0);
        // This fixed row holds the column title, which is why row counts are set to the number of
        // elements plus one.
        l->Liste()->SetFixedRows(1);
        l->Liste()->SetDefaultRowHeight(17);
        l->SetScrollBars(TScrollStyle::ssVertical);
        l->LibelleSelection().SetVisible(false);
        l->LibelleExtraction().SetVisible(false);
        return l;
    };
    ListeRemplacantsDispos = liste("ListeRemplacantsDispos");
    ListeSallesDispos = liste("ListeSallesDispos");
    // The member vectors are passed by address: they may be refilled, but the columns must go on
    // finding them at the same place.
    fsre::AjouterColonneNoms(ListeRemplacantsDispos, "FicSelectionRemplacantEtenduProfesseursLibres", 0,
                             &ProfesseursLibres);
    fsre::AjouterColonneNoms(ListeSallesDispos, "FicSelectionRemplacantEtenduSallesLibres", 4, &SallesLibres);
    ListeRemplacantsDispos->SurSelection = [this](QObject*) {
        const int32_t p = ProfesseurSelectionne();
        // An emptied selection gives 0 and leaves the chosen teacher alone, so a teacher picked in
        // the frame is not lost when this list is cleared.
        if (p > 0)
            Recherche.ProfesseurChoisi = uint32_t(p);
        RafraichirApresChoix();
    };
    ListeSallesDispos->SurSelection = [this](QObject*) { RafraichirApresChoix(); };
    SetResizeable(true);
    // The size is set once the controls exist, because a resize leads to Disposer, which moves the
    // buttons and lists without testing for null.
    SetClientWidth(999);
    SetClientHeight(686);
}

TFicheSelectionRemplacantEtendu::~TFicheSelectionRemplacantEtendu() = default;

// The order counts: the search is set first because Actualiser uses its genre and data, and the
// button is shown or hidden before the layout, which places the cancel button accordingly.
void TFicheSelectionRemplacantEtendu::Initialiser(uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                                  uint8_t genre, uint32_t ressourceRemplacee, bool avecBoutonChangement)
{
    Recherche.Initialiser(cours, semaines, genre, ressourceRemplacee);
    BtnChangementPlace->setVisible(avecBoutonChangement);
    // The search opens on the first of the weeks asked for, and on week 1 when that gives less
    // than 1.
    const int32_t w = std::max(TMethodesDomaine::PremiereSemaine(semaines), 1);
    if (TCustomDomaine* d = ObjetChoixSemaine->Domaine(1))
        d->AffecterSemaines(TypeDomaineHebdomadaire::DeA(w, w));
    Actualiser();
}

// The week is read from the calendar control and not kept in a field, so the two cannot differ.
// Without a domain, or with a first week below 1, the answer is 1.
int32_t TFicheSelectionRemplacantEtendu::SemaineAffichee() const
{
    const TCustomDomaine* d = ObjetChoixSemaine->Domaine(1);
    return d ? std::max(TMethodesDomaine::PremiereSemaine(d->Semaines()), 1) : 1;
}

void TFicheSelectionRemplacantEtendu::AfficherSemaine(int32_t semaine)
{
    if (TCustomDomaine* d = ObjetChoixSemaine->Domaine(1))
        d->AffecterSemaines(TypeDomaineHebdomadaire::DeA(semaine, semaine));
    Actualiser();
}

// Reads the box itself, which Actualiser brings in line with the stored option before anything is
// searched.
bool TFicheSelectionRemplacantEtendu::SansSalles() const { return CBSalleCoursInitialDispo->Checked(); }

// Rebuilds what depends on the week or on the room option. The place is dropped because the people
// and rooms free there may differ; the chosen teacher is kept and evaluated again.
void TFicheSelectionRemplacantEtendu::Actualiser()
{
    TOptionsSelectionRemplacant o;
    o.Lire(ProprietesSelectionRemplacant());
    // Ticking with notification would run the box's OnClick, which calls Actualiser again.
    CBSalleCoursInitialDispo->CocherSansNotification(o.SalleDisponible);
    // Done once, on the first call. The window is centred here too, so later changes of week leave
    // it where the user moved it.
    if (!Cadre) {
        Cadre = new TFrameSelectionRemplacant(ZoneClient(), Recherche.Genre, this, &ProprietesSelectionRemplacant());
        Cadre->show();
        PlacerSurEcranPrincipal(this);
    }
    // -1 stands for no place, since 0 is a real one: the first row of the first column.
    PlaceChoisie = -1;
    // Nulled after the deletion because DessinerCellule creates the block again when it finds
    // none.
    delete BlocPlaceChoisie;
    BlocPlaceChoisie = nullptr;
    ListeRemplacantsDispos->ViderSelection();
    ListeSallesDispos->ViderSelection();
    ProfesseursLibres.clear();
    SallesLibres.clear();
    ExecuterSousPatience(TraduireCle("FicGrAbsPatientez"), [&] {
        Cadre->Actualiser();
        // Runs after the frame is refreshed, so the teacher is marked in the new candidates and
        // evaluated for the week now shown.
        if (Recherche.ProfesseurChoisi != 0)
            RemplacantChoisi(int32_t(Recherche.ProfesseurChoisi), false);
    });
    RemplirListesLibres();
    TitrerColonnes();
    BtnValider->setEnabled(false);
    // Needed here as well as on resize: on the first call the frame has just been created and has
    // no place in the window yet.
    Disposer();
}

void TFicheSelectionRemplacantEtendu::RepeindreGrille()
{
    // The cells are drawn by the grid's drawing area: repainting the grid alone leaves them as they were.
    GrillePlagesRemplacants->update();
    if (QWidget* zone = GrillePlagesRemplacants->ZoneDessin())
        zone->update();
}

void TFicheSelectionRemplacantEtendu::TitrerColonnes()
{
    // Each open day with its day of the month in the week shown, a public holiday by its word.
    const int32_t w = SemaineAffichee();
    const uint32_t parJour = fsre::PlacesParJourSRE();
    QStringList titres;
    // The rank counts open days while j counts weekdays. With the third day closed and 10 places a
    // day, the fourth day (j = 3) has rank 2 and starts at place 20.
    int32_t rang = 0;
    for (int32_t j = 0; j < 7 && rang < 8; ++j) {
        if (!InfosBase().JoursOuvres[size_t(j)])
            continue;
        const uint32_t place = uint32_t(rang) * parJour;
        // The first place of the day answers for the whole column.
        if (PlaceEstFeriee(place, w)) {
            titres << TexteTraduit("FicSelectionRemplacantEtenduFerie");
        } else {
            int32_t a = 0, m = 0, jour = 0;
            DecoderDatePlace(place, w, a, m, jour);
            // The day of the month is padded to two digits, so the 5th reads 05.
            titres << QString::fromStdString(NomJourDeRang(j, false)) + QStringLiteral(" ") +
                          QStringLiteral("%1").arg(jour, 2, 10, QLatin1Char('0'));
        }
        ++rang;
    }
    GrillePlagesRemplacants->SetTitreColonnes(titres);
    RepeindreGrille();
}

// Adds the week shown and the room option to the frame's request; the search itself belongs to
// Recherche.
void TFicheSelectionRemplacantEtendu::FournirRemplacants(TypeDiagnostics ignores,
                                                         const TEvaluationRemplacement::TFiltre& filtre,
                                                         TFournitureRemplacants& f)
{
    Recherche.Fournir(SemaineAffichee(), ignores, filtre, SansSalles(), f);
}

// A choice made in the frame. The free teachers list is cleared first because RafraichirApresChoix
// looks at its selection to decide which list shows the choice. Zero or a negative number means no
// teacher.
void TFicheSelectionRemplacantEtendu::RemplacantChoisi(int32_t ressource, bool)
{
    Recherche.ProfesseurChoisi = ressource > 0 ? uint32_t(ressource) : 0;
    ListeRemplacantsDispos->ViderSelection();
    RafraichirApresChoix();
}

// Returns 0 when nothing is selected. Selected rows count from 1 under the title, so row 3 is
// element 2, and the bounds test covers a selection that outlives a shorter list.
int32_t TFicheSelectionRemplacantEtendu::ProfesseurSelectionne() const
{
    if (ListeRemplacantsDispos->NombreLignesSelectionnees() == 0)
        return 0;
    const int32_t i = int32_t(ListeRemplacantsDispos->LigneSelectionnee(1)) - 1;
    return i >= 0 && size_t(i) < ProfesseursLibres.size() ? int32_t(ProfesseursLibres[size_t(i)]) : 0;
}

// Works like ProfesseurSelectionne; 0 means no room was picked, which BtnValiderClick settles by
// itself.
int32_t TFicheSelectionRemplacantEtendu::SalleSelectionnee() const
{
    if (ListeSallesDispos->NombreLignesSelectionnees() == 0)
        return 0;
    const int32_t i = int32_t(ListeSallesDispos->LigneSelectionnee(1)) - 1;
    return i >= 0 && size_t(i) < SallesLibres.size() ? int32_t(SallesLibres[size_t(i)]) : 0;
}

// Common end of a choice of teacher, room or place. ProfesseursLibres must already match the
// place, because the button's state is computed from it.
void TFicheSelectionRemplacantEtendu::RafraichirApresChoix()
{
    if (Recherche.ProfesseurChoisi != 0) {
        Recherche.EvaluerChoisi(SemaineAffichee(), SansSalles());
        // The choice is marked in one list at a time: when it comes from the free teachers, the
        // frame's selection is removed; otherwise the frame shows it.
        if (ProfesseurSelectionne() != 0)
            Cadre->SelectionnerRessource(0);
        else
            Cadre->SelectionnerRessource(int32_t(Recherche.ProfesseurChoisi));
    }
    // The block carries the names of the teacher and room, so it is removed and the repaint below
    // builds it with the new ones.
    delete BlocPlaceChoisie;
    BlocPlaceChoisie = nullptr;
    RepeindreGrille();
    ListeRemplacantsDispos->Liste()->Invalidate();
    BtnValider->setEnabled(ValidationPossible());
}

// Places run down the days: with 10 a day, column 2 and row 3 give place 23. The free lists are
// filled before RafraichirApresChoix, which checks the chosen teacher against them.
void TFicheSelectionRemplacantEtendu::ChoisirPlace(int32_t colonne, int32_t ligne)
{
    if (colonne < 0 || ligne < 0)
        return;
    const int32_t place = colonne * int32_t(fsre::PlacesParJourSRE()) + ligne;
    if (place != PlaceChoisie) {
        delete BlocPlaceChoisie;
        BlocPlaceChoisie = nullptr;
    }
    PlaceChoisie = place;
    RemplirListesLibres();
    RafraichirApresChoix();
}

// Shows the free teachers and rooms for the chosen place, or the invitation to choose one in their
// stead.
void TFicheSelectionRemplacantEtendu::RemplirListesLibres()
{
    const bool choisie = PlaceChoisie >= 0;
    TitreRessourcesDispos->setVisible(choisie);
    ListeRemplacantsDispos->setVisible(choisie);
    ListeSallesDispos->setVisible(choisie);
    LabelChoisirPlace->setVisible(!choisie);
    if (!choisie) {
        ProfesseursLibres.clear();
        SallesLibres.clear();
    } else {
        const uint32_t p = uint32_t(PlaceChoisie), parJour = fsre::PlacesParJourSRE();
        const double date = DateDePlace(p, SemaineAffichee());
        uint16_t a = 0, m = 0, j = 0;
        DecodeDate(date, a, m, j);
        char jm[16];
        // Day then month, two digits each, around the configured separator: 05/09 for 5 September
        // with a slash.
        std::snprintf(jm, sizeof jm, "%02u%c%02u", unsigned(j), FormatSettings().DateSeparator, unsigned(m));
        // The quotient is the rank of the open day and the remainder the hour within it: place 23
        // with 10 a day is rank 2, hour 3.
        TitreRessourcesDispos->setText(QString::fromStdString(NomJourOuvreDeRang(int32_t(p / parJour)) + " " + jm + " " +
                                                              TraduireCle("FicRubriA") + " " +
                                                              TexteHoraire(GenreHoraireDebut, int32_t(p % parJour))));
        // Read before the vector is replaced, since the selected row is turned into a teacher
        // through that vector.
        const bool avant = ProfesseurSelectionne() != 0;
        ProfesseursLibres = Recherche.ProfesseursLibres(p);
        SallesLibres = Recherche.SallesLibres(p);
        ListeRemplacantsDispos->ViderSelection();
        const auto it = std::find(ProfesseursLibres.begin(), ProfesseursLibres.end(), Recherche.ProfesseurChoisi);
        // The selection follows the teacher, not the row, and comes back just when that teacher is
        // also free at the new place.
        if (avant && it != ProfesseursLibres.end())
            ListeRemplacantsDispos->SelectionnerLigne(uint32_t(it - ProfesseursLibres.begin()) + 1);
        ListeSallesDispos->ViderSelection();
    }
    ListeRemplacantsDispos->SetRowCount(int32_t(ProfesseursLibres.size()) + 1);
    ListeSallesDispos->SetRowCount(int32_t(SallesLibres.size()) + 1);
    ListeRemplacantsDispos->Liste()->Invalidate();
    ListeSallesDispos->Liste()->Invalidate();
}

// The chosen teacher must be among those free at the chosen place, whichever list the choice came
// from. A room is not required.
bool TFicheSelectionRemplacantEtendu::ValidationPossible() const
{
    return Recherche.ProfesseurChoisi != 0 && PlaceChoisie >= 0 &&
           std::find(ProfesseursLibres.begin(), ProfesseursLibres.end(), Recherche.ProfesseurChoisi) !=
               ProfesseursLibres.end();
}

void TFicheSelectionRemplacantEtendu::BtnValiderClick()
{
    if (!ValidationPossible())
        return;
    const int32_t w = SemaineAffichee();
    const uint32_t place = uint32_t(PlaceChoisie);
    int64_t salle = SalleSelectionnee();
    // With no room picked, 0 is passed when the box is ticked or the initial room is available at
    // this week and place, and -1 otherwise. The variable is signed to hold that -1.
    if (salle == 0)
        salle = SansSalles() || Recherche.SalleInitialeDisponible(w, place) ? 0 : -1;
    const auto signaler = [](const std::string& m) {
        AfficherMessage(true, TraduireCle("WinGrillModificationImpossible") + (m.empty() ? "" : "\n" + m), {}, true, 0,
                        BoutonsMessage::OK, 3);
    };
    // The window closes when the placing succeeds. After a refusal it stays open with its choices,
    // so another place can be tried.
    if (Recherche.Poser(w, place, salle, ConfirmerFairePlace, signaler))
        done(ResultatRechercheEtendue::OK);
}

// Gives the background and, through texte, the number of free teachers, or nothing when there are
// none. With a teacher chosen, the colour describes that teacher's own situation at the place.
TColor TFicheSelectionRemplacantEtendu::CouleurCellule(uint32_t place, QString& texte) const
{
    const uint32_t n = Recherche.NombreLibres(place);
    texte = n > 0 ? QString::number(n) : QString();
    const uint32_t choisi = Recherche.ProfesseurChoisi;
    // Without a chosen teacher there is nothing to diagnose: white where somebody is free, grey
    // elsewhere.
    if (choisi == 0)
        return n > 0 ? fsre::Blanc : fsre::FondGrille;
    const int32_t w = SemaineAffichee();
    // Left empty when the placement context has no diagnostics, so the cell is then coloured as
    // free of conflict.
    TypeDiagnostics k{};
    if (const TDiagnostics* d = ContextePlacement().Diagnostics)
        k = d->DiagnosticsALaPlace(TypeDomaineHebdomadaire::DeA(w, w), place, 1);
    const uint32_t a = fsre::EtatDisponibilite(choisi, place, TypeDomaineHebdomadaire::DeA(w, w));
    // Several teachers can be stored under one place; when the chosen one is among them, the name
    // replaces the number.
    if (Recherche.ProfesseursParPlace.count(place)) {
        const auto [debut, fin] = Recherche.ProfesseursParPlace.equal_range(place);
        for (auto it = debut; it != fin; ++it)
            if (it->second == choisi)
                texte = QString::fromStdString(NomProfesseur(choisi));
    }
    // Hard diagnostics are tested before soft ones, so the worse state wins. The dark red needs
    // the teacher's own hard unavailability: a hard diagnostic with just bit 29 set stays grey.
    if (!(k & MasqueDiagnosticsDurs).EstVide())
        return (a & (1u << 30)) ? CouleurRougeFoncee() : fsre::FondGrille;
    if (!(k & MasqueDiagnosticsSouples).EstVide())
        return (a & (1u << 29)) ? CouleurOrangeFoncee() : fsre::CyanPale;
    // No conflict remains here, so a wish turns the cell dark green.
    return (a & (1u << 28)) ? CouleurVerteFoncee() : fsre::Blanc;
}

// Besides painting the cell, places the two blocks laid over the grid, because the cell's
// rectangle is known here. A block is handled by the cell where it starts and covers the cells
// below it.
void TFicheSelectionRemplacantEtendu::DessinerCellule(QPainter& p, int32_t colonne, int32_t ligne, const QRect& r)
{
    if (colonne < 0 || ligne < 0)
        return;
    const uint32_t parJour = fsre::PlacesParJourSRE(), d = Recherche.Duree;
    const uint32_t place = uint32_t(colonne) * parJour + uint32_t(ligne);
    // The height is the course's duration in rows: a duration of 2 with rows of 15 gives a block
    // 30 high.
    const QRect bloc(r.left(), r.top(), r.width(), r.height() * int32_t(d));
    if (int32_t(place) == PlaceChoisie) {
        if (!BlocPlaceChoisie) {
            BlocPlaceChoisie = new TPseudoBloc(GrillePlagesRemplacants->ZoneDessin());
            BlocPlaceChoisie->RelayerSouris(true, false, false);
        }
        QString texte;
        if (const int32_t t = ProfesseurSelectionne(); t > 0)
            texte = QString::fromStdString(NomProfesseur(uint32_t(t)));
        if (const int32_t s = SalleSelectionnee(); s > 0)
            texte += QStringLiteral("\n") + QString::fromStdString(NomSalle(uint32_t(s)));
        // With neither teacher nor room selected in the lists, an outline alone marks the place.
        if (!texte.isEmpty())
            BlocPlaceChoisie->Afficher(bloc, texte, fsre::GrisBloc, fsre::VerteGrille, 2);
        else
            BlocPlaceChoisie->AfficherSansTexte(bloc, fsre::VerteGrille, 2);
    }
    if (place == Recherche.PlaceCours) {
        if (!BlocCoursInitial) {
            BlocCoursInitial = new TPseudoBloc(GrillePlagesRemplacants->ZoneDessin());
            BlocCoursInitial->RelayerSouris(true, false, false);
        }
        BlocCoursInitial->Afficher(bloc, TexteTraduit("FicSelectionRemplacantEtenduCoursInitial"), fsre::GrisBloc,
                                   fsre::RougeGrille, 2);
        // This block is kept when the week changes, so it is hidden in weeks where the course does
        // not take place.
        BlocCoursInitial->setVisible(Recherche.SemainesCours.Contient(SemaineAffichee()));
    }
    QString texte;
    const TColor fond = CouleurCellule(place, texte);
    // Saved and restored so that the font and pen set here do not carry over to the next cell
    // drawn.
    p.save();
    p.fillRect(r, QCouleur(fond));
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(r, Qt::AlignCenter, texte);
    p.restore();
}

void TFicheSelectionRemplacantEtendu::resizeEvent(QResizeEvent* e)
{
    TQxSkinFormArrondie::resizeEvent(e);
    // Both blocks hold rectangles from the old cell sizes; once deleted, the next paint creates
    // them at the new ones.
    delete BlocPlaceChoisie;
    BlocPlaceChoisie = nullptr;
    delete BlocCoursInitial;
    BlocCoursInitial = nullptr;
    Disposer();
}

// Three columns above a button bar 34 high: the frame at the left, the calendar and grid in the
// middle, the free lists at the right. In a zone 999 by 686 the middle is 999 - 266 - 237 - 8 =
// 488 wide and the right column starts at 762.
void TFicheSelectionRemplacantEtendu::Disposer()
{
    QWidget* zone = ZoneClient();
    if (!zone)
        return;
    const int32_t w = zone->width(), h = zone->height(), bas = 34;
    BtnValider->move(w - BtnValider->width() - 6, h - bas + 4);
    BtnChangementPlace->move(BtnValider->x() - BtnChangementPlace->width() - 6, h - bas + 4);
    // Laid out before the window shows: the button's own state, not whether it is on screen yet.
    BtnAnnuler->move((!BtnChangementPlace->isHidden() ? BtnChangementPlace->x() : BtnValider->x()) -
                         BtnAnnuler->width() - 6,
                     h - bas + 4);
    const int32_t haut = h - bas;
    if (Cadre) {
        Cadre->setGeometry(0, 0, 262, haut);
        Cadre->AjusterALaFiche();
        // Repeated so that the frame ends at this size whatever AjusterALaFiche does to it.
        Cadre->setGeometry(0, 0, 262, haut);
    }
    // The middle keeps at least 200, so in a very narrow window it runs under the right column
    // instead of vanishing.
    const int32_t droite = 237, gauche = 266, milieu = std::max(w - gauche - droite - 8, 200);
    ObjetChoixSemaine->setGeometry(gauche, 0, milieu, 44);
    GrillePlagesRemplacants->setGeometry(gauche, 48, milieu, std::max(haut - 48 - 28, 100));
    CBSalleCoursInitialDispo->setGeometry(gauche, haut - 24, milieu, 20);
    const int32_t x = w - droite;
    LabelChoisirPlace->setGeometry(x, 40, droite - 4, 60);
    TitreRessourcesDispos->setGeometry(x, 0, droite - 4, 22);
    // The two lists share the height: with 652 above the bar, the first takes 312 from 24 and the
    // second 308 from 340.
    ListeRemplacantsDispos->setGeometry(x, 24, droite - 4, (haut - 28) / 2);
    ListeSallesDispos->setGeometry(x, 28 + (haut - 28) / 2, droite - 4, (haut - 28) / 2 - 4);
}

// Runs the search modally and returns how it ended. choisi receives the teacher chosen at that
// moment even after a cancel, or 0 for none, so the caller must look at the result first.
int32_t ChoisirRemplacantEtendu(uint32_t cours, const TypeDomaineHebdomadaire& semaines, uint8_t genre,
                                uint32_t ressourceRemplacee, bool avecBoutonChangement, uint32_t& choisi)
{
    TFicheSelectionRemplacantEtenduEsclave fiche;
    fiche.Initialiser(cours, semaines, genre, ressourceRemplacee, avecBoutonChangement);
    const int32_t resultat = fiche.exec();
    choisi = fiche.Recherche.ProfesseurChoisi;
    // A dialog closed without a button, by Escape for instance, returns Qt's 0, which is reported
    // as a cancel.
    return resultat == 0 ? ResultatRechercheEtendue::Annuler : resultat;
}
