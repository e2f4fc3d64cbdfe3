/*
 * Shows one discipline's hours in a modal dialog, in a mode fixed at construction: needs by level,
 * subject and structure, or the contributions of definitive or provisional teachers. Construire
 * loads FBesoins or FApports, and the column callbacks ask TexteCellule for a cell's text when it
 * is painted. Methods that change data check the mode and ModeConsultation, mark the database
 * modified, then refresh the display. Helpers ending in Courant act on a table's current record,
 * so a search, read or creation must come first. Grid rows include the header, selected rows count
 * from one and data rows from zero.
 */
#include "forecast/ui/FicDetailBesoin.h"

#include "controls/lists/VclListe.h"
#include "forecast/structures/WinRelationDisciplineStructurePRV.h"
#include "forecast/structures/WinStructureClassePrev.h"
#include "forecast/ui/FicheAffichagePrevision.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/edits/SaisieDuree.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "lists/SuppressionProfesseurs.h"
#include "lists/ui/FicLstEdition.h"
#include "lists/ui/FicSelec.h"
#include "model/records/Disciplines.h"
#include "model/records/Niveaux.h"
#include "model/records/Professeurs.h"
#include "model/records/Statuts.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <array>

namespace fic_detail_besoin {

constexpr TColor CouleurFixe = 14286846;
constexpr int32_t HauteurLigne = 19;
// Disposer makes the totals list narrower by this width less one pixel, because that list has no
// scroll bar while the detail list above it has a vertical one.
constexpr int32_t LargeurAscenseurTotaux = 17;

using TColonne = TColonnePrevision;
// The first field is the name the callbacks compare to recognise a column, not a caption. The same
// names appear in both tables with different meanings: "4" is weighted hours here and a teacher's
// service in ColonnesApports, so a test on the name must go with a test on FMode.
constexpr std::array<TColonne, 4> ColonnesBesoins = {{{"1", 180, "FicDetailBesoinMatiere"},
                                                      {"2", 130, "FicDetailBesoinStructure"},
                                                      {"3", 90, "FicDetailBesoinEnseigne"},
                                                      {"4", 90, "FicDetailBesoinPondere"}}};
constexpr std::array<TColonne, 5> ColonnesApports = {{{"1", 180, "FicDetailBesoinNomRessource"},
                                                      {"2", 82, "FicDetailBesoinTitreAHEE"},
                                                      {"3", 82, "FicDetailBesoinTitreAHEA"},
                                                      {"4", 82, "FicDetailBesoinApportProf"},
                                                      {"5", 82, "FicDetailBesoinApportHeures"}}};

// Durations are held in days, as the entry limit of 99.0 / 24.0 in ActionCellule shows: 1.5 stands
// for 36 hours.
std::string Duree(double d) { return TOutilDuree::DureeEnChaine(TypeDuree{d}); }

// Turns a one-based rank in index 3 of the subject table into a subject number. Position 0 or a
// rank past the end gives 0, so a line without a valid subject needs no separate test by the
// caller.
uint32_t MatiereDePosition(uint32_t position)
{
    // The index is read afresh on each call, so the rank follows the present order of the table,
    // at the cost of one index read for each subject cell painted.
    const std::vector<uint32_t> ordre = cadre::NumerosDansIndex(TableMatiere, 3);
    return position >= 1 && position <= ordre.size() ? ordre[position - 1] : 0;
}

bool Egaux(const std::string& a, const char* b) { return a == b; }

} // namespace fic_detail_besoin
namespace fdb = fic_detail_besoin;

// The mode and discipline are set in the initialiser list because LignesFixes and the title depend
// on them at once. Controls of the other modes are created too and merely hidden, so methods can
// use these pointers without testing the mode.
TFicheDetailBesoin::TFicheDetailBesoin(uint32_t discipline, ModeDetailBesoin mode, uint8_t modeCalcul, QWidget* owner)
    : TQxSkinFormArrondie(owner), FDiscipline(discipline), FMode(mode), FModeCalcul(modeCalcul)
{
    setObjectName(QStringLiteral("FicheDetailBesoin"));
    setMinimumSize(300, 200);
    QWidget* zone = ZoneClient();
    // This value sets up the controls once. The methods that modify data call ModeConsultation
    // again, so they do not depend on the state at opening.
    const bool consultation = ModeConsultation();
    const std::string nom = NomDeDiscipline(discipline);
    std::string titre;
    if (mode == ModeDetailBesoin::Besoins)
        titre = nom.empty() ? TraduireCle("FicDetailBesoinBesoinSansDiscipline")
                            : TraduireCle("FicDetailBesoinBesoin") + " " + nom + " " + LibelleDeDiscipline(discipline);
    else
        titre = TraduireCle(mode == ModeDetailBesoin::ApportsDefinitifs ? "FicDetailBesoinApportDefinitif"
                                                                        : "FicDetailBesoinApportProvisoire") +
                " " + nom;
    SetCaption(QString::fromStdString(titre));

    ListeDetail = ListePrevision(zone, "ListeDetail",
                                 {.ColonnesFixes = 0, .LignesFixes = LignesFixes(), .HauteurLigne = fdb::HauteurLigne,
                                  .CouleurFixe = fdb::CouleurFixe});
    TVokStringList* l = ListeDetail->Liste();
    TVokOptions options = AvecModification;
    // Creation and deletion from the list are offered for provisional teachers alone, and not in
    // consultation. The other cases keep plain modification, which ActionCellule needs in order to
    // open entries or unfold subjects.
    if (mode == ModeDetailBesoin::ApportsProvisoires && !consultation)
        options = TVokOptions(AvecModification | AvecCreation | AvecSuppression);
    l->SetVokOptions(options);
    l->LibelleCreationCourt = TraduireCle("FicDetailBesoinNouveau");
    l->LibelleCreationLong = l->LibelleCreationCourt;
    ListeDetail->SetScrollBars(TScrollStyle::ssVertical);
    ListeDetail->SurRequeteSelection = [](QObject*, TListCoord) { return true; };
    ListeDetail->SurSelection = [this](QObject*) { ActualiserBouton(); };
    ListeDetail->SurSuppression = [this](QObject*) {
        if (FMode != ModeDetailBesoin::ApportsProvisoires || ListeDetail->NombreLignesSelectionnees() == 0)
            return;
        // LigneSelectionnee(1) gives the first selected row counted from one. Row 1 therefore
        // becomes index 0 of FApports.Professeurs, and a result of 0 becomes -1, which the next
        // test rejects.
        const int32_t ligne = int32_t(ListeDetail->LigneSelectionnee(1)) - 1;
        if (ligne >= 0)
            SupprimerProfesseurDeLigne(size_t(ligne));
    };
    // The cell coordinates are ignored: the text is the full name of the teacher on the first
    // selected row. Needs lines have no teacher and give an empty text.
    ListeDetail->SurAccederInfoFantome = [this](QObject*, int32_t, int32_t) -> std::string {
        if (FMode == ModeDetailBesoin::Besoins || ListeDetail->NombreLignesSelectionnees() == 0)
            return {};
        const int32_t ligne = int32_t(ListeDetail->LigneSelectionnee(1)) - 1;
        return ligne >= 0 ? NomCompletProfesseur(ProfesseurDeLigne(size_t(ligne)), 0) : std::string();
    };

    ListeTotalDetail = ListePrevision(zone, "ListeTotalDetail",
                                      {.ColonnesFixes = 0, .LignesFixes = 0, .HauteurLigne = fdb::HauteurLigne,
                                       .Options = SansSelection, .Barres = TScrollStyle::ssNone});
    ListeTotalDetail->setVisible(mode == ModeDetailBesoin::ApportsDefinitifs);

    // Code 2 is also what ChangerDisciplineSelection uses when it closes an emptied list, so both
    // ways of closing end the dialog alike.
    BtnFermer = BoutonPrevision(zone, "BtnFermer", TexteTraduit("FicDetailBesoinFermer"), [this] { done(2); });
    BtnModifierDiscipline = BoutonPrevision(zone, "BtnModifierDiscipline",
                                            TexteTraduit("FicDetailBesoinModifierDiscipline"),
                                            [this] { BtnModifierDisciplineClick(); });
    BtnModifierDiscipline->setVisible(mode == ModeDetailBesoin::Besoins);
    LabelRestitutionDeMoyens = new QLabel(TexteTraduit("FicDetailBesoinRestitutionDeMoyens"), zone);
    InputRestitutionDeMoyens = ControleNomme<TQxbsSkinPanelEdit>(zone, "InputRestitutionDeMoyens");
    InputRestitutionDeMoyens->SetAlignment(TAlignment::taRightJustify);
    SurDoubleClic(InputRestitutionDeMoyens, [this] { InputRestitutionDeMoyensDblClick(); });
    InputRestitutionDeMoyens->setEnabled(!consultation);
    const bool restitution = mode == ModeDetailBesoin::ApportsProvisoires;
    LabelRestitutionDeMoyens->setVisible(restitution);
    InputRestitutionDeMoyens->setVisible(restitution);

    // Columns must exist before Construire, since it calls Disposer, which sizes the window from
    // the width the columns need. Centring comes last because it uses the final size of the
    // window.
    DefinirColonnes();
    Construire();
    AfficherRestitution();
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
}

// Provisional teachers have a title row and a creation row, the other modes a title row. Data row
// 0 is thus grid row 2 or grid row 1, and code that converts between them must subtract this value
// rather than a constant.
int32_t TFicheDetailBesoin::LignesFixes() const { return FMode == ModeDetailBesoin::ApportsProvisoires ? 2 : 1; }

// ---- Lines --------------------------------------------------------------------------------------------------

void TFicheDetailBesoin::Construire()
{
    // Reloads the data from the tables, then resets the row counts, the button, the layout and the
    // painting, in that order. Call it after a change that can add, remove or alter lines.
    // Pointers obtained earlier from FBesoins.LigneVisible must not be used afterwards.
    if (FMode == ModeDetailBesoin::Besoins)
        FBesoins.Construire(FDiscipline, FModeCalcul);
    else
        FApports = ConstruireApportsDiscipline(FDiscipline, FMode == ModeDetailBesoin::ApportsProvisoires);
    ListeDetail->InitialiserLignes(int32_t(NombreLignes()), 0, 0);
    ListeTotalDetail->InitialiserLignes(1, 0, 0);
    ActualiserBouton();
    Disposer();
    ListeDetail->Liste()->Invalidate();
    ListeTotalDetail->Liste()->Invalidate();
}

size_t TFicheDetailBesoin::NombreLignes() const
{
    // For needs, this counts the lines now visible, so the result changes when a subject is folded
    // or unfolded, without any change in the data.
    return FMode == ModeDetailBesoin::Besoins ? FBesoins.NombreLignesVisibles() : FApports.Professeurs.size();
}

uint32_t TFicheDetailBesoin::ProfesseurDeLigne(size_t ligne) const
{
    // 0 means no teacher, both in the needs mode and for a row past the end. Callers test for 0
    // instead of checking the mode and range themselves.
    return FMode != ModeDetailBesoin::Besoins && ligne < FApports.Professeurs.size() ? FApports.Professeurs[ligne] : 0;
}

// Gives the text of a data row, counted from zero without the header rows. An unknown column, a
// missing line or an unreadable record gives an empty text, so painting a row that has just
// disappeared does no harm.
std::string TFicheDetailBesoin::TexteCellule(const std::string& c, size_t ligne) const
{
    if (FMode == ModeDetailBesoin::Besoins) {
        const TLigneBesoin* l = FBesoins.LigneVisible(ligne);
        if (l == nullptr)
            return {};
        if (c == "1") {
            // Level 0 has its own caption in calculation mode 1. In the other modes it goes
            // through LibelleNiveau like any other level.
            if (l->EstNiveau())
                return l->Niveau == 0 && FModeCalcul == 1 ? TraduireCle("FicDetailBesoinSansNiveau")
                                                         : LibelleNiveau(l->Niveau);
            const std::string suffixe = TexteModaliteBesoin(l->Modalite);
            return LibelleMatiere(fdb::MatiereDePosition(l->PositionMatiere)) + (suffixe.empty() ? "" : " " + suffixe);
        }
        if (c == "2")
            return FBesoins.TexteStructure(*l);
        if (c == "3")
            return fdb::Duree(l->HeuresEnseignees);
        if (c == "4")
            return fdb::Duree(l->HeuresPonderees);
        return {};
    }
    const uint32_t p = ProfesseurDeLigne(ligne);
    auto* prof = cadre::Article<TProfesseur>(TableProfesseur);
    void* hp = cadre::Handle(TableProfesseur);
    if (p == 0 || prof == nullptr || hp == nullptr)
        return {};
    // Reading a teacher moves the table's current record, and this runs during painting. The guard
    // is built before the read so that it holds the position other code was using; without it, a
    // repaint could change the record that code is working on.
    XiPositionGuard garde(hp);
    // prof was obtained before this read but is used after it, as the view of the record just
    // loaded. The Courant helpers below also depend on this read, so it cannot be moved or
    // skipped.
    if (!XiLireArticle(hp, p))
        return {};
    if (c == "1")
        return NomCompletProfesseurCourant(3);
    if (c == "2")
        return fdb::Duree(AHEProfesseurCourant());
    if (c == "3")
        return fdb::Duree(DechargeProfesseurCourant());
    if (c == "4")
        return fdb::Duree(prof->QuotiteService);
    if (c == "5")
        return TexteApportProfesseur(prof->QuotiteService, DechargeProfesseurCourant());
    return {};
}

bool TFicheDetailBesoin::BasculerDetailMatiere(size_t ligne)
{
    // Basculer refuses a line that cannot be unfolded, and the list is then left alone. On success
    // the rows are just recounted: calling Construire would reload FBesoins as well.
    if (FMode != ModeDetailBesoin::Besoins || !FBesoins.Basculer(ligne))
        return false;
    ListeDetail->InitialiserLignes(int32_t(NombreLignes()), 0, 0);
    // Unfolding shifts the lines under the selection, so the selected row may now be a structure
    // or no longer be one.
    ActualiserBouton();
    ListeDetail->Liste()->Invalidate();
    return true;
}

// ---- Discipline of a structure ------------------------------------------------------------------------------

bool TFicheDetailBesoin::ModificationDisciplinePossible() const
{
    // Exactly one row must be selected, and it must be a structure line; levels and subjects have
    // no discipline to change here. This serves both to enable the button and as the precondition
    // of the change itself.
    if (FMode != ModeDetailBesoin::Besoins || ModeConsultation() || ListeDetail->NombreLignesSelectionnees() != 1)
        return false;
    const int32_t ligne = int32_t(ListeDetail->LigneSelectionnee(1)) - 1;
    const TLigneBesoin* l = ligne >= 0 ? FBesoins.LigneVisible(size_t(ligne)) : nullptr;
    return l != nullptr && l->EstStructure();
}

void TFicheDetailBesoin::ActualiserBouton() { BtnModifierDiscipline->setEnabled(ModificationDisciplinePossible()); }

// Returns true when the discipline was really changed. Choosing the present discipline, answering
// no or failing to write gives false and leaves the display as it is.
bool TFicheDetailBesoin::ChangerDisciplineSelection(uint32_t discipline)
{
    if (!ModificationDisciplinePossible())
        return false;
    const int32_t ligne = int32_t(ListeDetail->LigneSelectionnee(1)) - 1;
    // The pointer can be dereferenced because ModificationDisciplinePossible has just found this
    // same line. The line is copied so that its number stays usable while the confirmation box is
    // open, whatever happens to FBesoins.
    const TLigneBesoin l = *FBesoins.LigneVisible(size_t(ligne));
    // The mode decides what l.Structure refers to: a structure when calculating by classes,
    // otherwise a record of TableRelationDisciplineStructurePRV. Mixing the two would change an
    // unrelated record.
    const bool parClasses = FModeCalcul == ModeCalculStructurePrev::ClassesPrev;
    uint32_t actuelle = 0;
    if (parClasses)
        actuelle = DisciplineStructure(l.Structure);
    else
        actuelle = cadre::SurArticle(TableRelationDisciplineStructurePRV, l.Structure, 0u, [](void* a) {
            return static_cast<TRelationDisciplineStructurePRV*>(a)->Discipline;
        });
    if (discipline == actuelle)
        return false;
    // Consultation is tested again after the answer, since the state may have changed while the
    // box was open.
    if (AfficherMessage(true, TraduireCle("FicDetailBesoinModificationDiscipline"), "", true, 0,
                        BoutonsMessage::Oui | BoutonsMessage::Non, 0) != ResultatMessage::Oui ||
        ModeConsultation())
        return false;
    bool fait = false;
    if (parClasses)
        fait = ModifierDisciplineStructure(l.Structure, discipline);
    else if (cadre::Chercher(TableRelationDisciplineStructurePRV, l.Structure))
        fait = ModifierDisciplinePosteStructurePRV(discipline);
    if (!fait)
        return false;
    MarquerBaseModifiee();
    // The selection is cleared before the rebuild because the changed line may leave the list, and
    // the same row number would then designate another line.
    ListeDetail->ViderSelection();
    Construire();
    ActualiserAffichages(true, false, false, 0);
    // Moving the last structure to another discipline leaves nothing to show, so the dialog
    // closes.
    if (NombreLignes() == 0)
        done(2);
    return true;
}

void TFicheDetailBesoin::BtnModifierDisciplineClick()
{
    if (!ModificationDisciplinePossible())
        return;
    const std::vector<uint32_t> disciplines = cadre::NumerosDansIndex(TableDiscipline, 6);
    std::vector<std::string> lignes;
    // lignes is filled in the same order as disciplines, one text for each number, so the index
    // chosen in the dialog can be used directly in disciplines.
    for (uint32_t d : disciplines) {
        const std::string nom = NomDeDiscipline(d);
        lignes.push_back((nom.empty() ? TraduireCle("FicCoursAucune") : nom) + "  " + LibelleDeDiscipline(d));
    }
    int32_t choisie = -1;
    if (ChoisirTexteDansLaSelection(TraduireCle("FicDetailBesoinDisciplines"), TraduireCle("FicDetailBesoinFermer"),
                                    lignes, choisie) == 1 &&
        choisie >= 0 && size_t(choisie) < disciplines.size())
        ChangerDisciplineSelection(disciplines[size_t(choisie)]);
}

// ---- Teachers -----------------------------------------------------------------------------------------------

bool TFicheDetailBesoin::ModifierServiceProfesseur(size_t ligne, double duree)
{
    const uint32_t p = ProfesseurDeLigne(ligne);
    // The order of the tests matters: the search makes the teacher current, and the last call then
    // writes the service to that record.
    if (p == 0 || ModeConsultation() || !cadre::Chercher(TableProfesseur, p) || !ModifierQuotiteProfesseurCourant(duree))
        return false;
    MarquerBaseModifiee();
    Construire();
    return true;
}

// Adds a teacher from the name typed in the creation row. An empty name is ignored silently, while
// a name already present, or a failed creation, gives a beep and a message.
bool TFicheDetailBesoin::CreerProfesseurProvisoire(const std::string& texte)
{
    if (FMode != ModeDetailBesoin::ApportsProvisoires || ModeConsultation())
        return false;
    const std::string& nom = texte;
    if (nom.empty())
        return false;
    if (ChercherProfesseurSansPrenom(nom) || !CreerProfesseur(nom, "")) {
        QApplication::beep();
        AfficherMessage(true, TraduireCle("FicDetailBesoinNomDejaDansListe"), "", true, 0, BoutonsMessage::OK, 0);
        return false;
    }
    // From here to the discipline, the calls act on the current teacher, so CreerProfesseur must
    // leave the new record current and nothing that moves the table may come in between.
    if (auto* prof = cadre::Article<TProfesseur>(TableProfesseur))
        prof->EstExtrait = 1;
    ModifierStatutProfesseurCourant(StatutProvisoireParDefaut());
    // This attaches the teacher to the discipline on display, the one from which Construire
    // rebuilds the list below.
    ModifierDisciplineProfesseurCourant(FDiscipline);
    MarquerBaseModifiee();
    ActualiserAffichages(true, false, false, 0);
    Construire();
    return true;
}

bool TFicheDetailBesoin::SupprimerProfesseurDeLigne(size_t ligne)
{
    const uint32_t p = ProfesseurDeLigne(ligne);
    // Deletion stands last in the condition, so it is reached once the mode, the row, the rights
    // and the search have passed. It then acts on the teacher made current by the search.
    if (FMode != ModeDetailBesoin::ApportsProvisoires || p == 0 || ModeConsultation() ||
        !cadre::Chercher(TableProfesseur, p) || !SupprimerProfesseurCourantConfirme())
        return false;
    MarquerBaseModifiee();
    ListeDetail->ViderSelection();
    ActualiserAffichages(true, false, false, 0);
    Construire();
    return true;
}

bool TFicheDetailBesoin::ModifierRestitution(double duree)
{
    // A negative duration is refused, but 0 is accepted and serves to clear the value. The list
    // does not contain this figure, so refreshing the field is enough.
    if (FMode != ModeDetailBesoin::ApportsProvisoires || ModeConsultation() || duree < 0 ||
        !ModifierRestitutionMoyensDeDiscipline(FDiscipline, duree))
        return false;
    MarquerBaseModifiee();
    AfficherRestitution();
    return true;
}

void TFicheDetailBesoin::AfficherRestitution()
{
    // The trailing space keeps the right-aligned figure off the edge of the field.
    InputRestitutionDeMoyens->SetCaption(QString::fromStdString(fdb::Duree(RestitutionMoyensDiscipline(FDiscipline)) + " "));
}

void TFicheDetailBesoin::InputRestitutionDeMoyensDblClick()
{
    if (FMode != ModeDetailBesoin::ApportsProvisoires || ModeConsultation())
        return;
    QRect zone = InputRestitutionDeMoyens->rect();
    InputRestitutionDeMoyens->ZoneEdition(0, zone);
    // duree carries the present value into the entry and the typed value out of it. The accepted
    // range starts at 0, in line with the test in ModifierRestitution.
    TypeDuree duree{RestitutionMoyensDiscipline(FDiscipline)};
    if (SaisirDureeJours(InputRestitutionDeMoyens, zone, true, !SaisieDureesEnMinutes(), 0, TypeDuree{0},
                         TypeDuree{30000000.0}, duree))
        ModifierRestitution(duree.Valeur);
}

// ---- Columns, drawing and entries ---------------------------------------------------------------------------

void TFicheDetailBesoin::DefinirColonnes()
{
    ListeDetail->SupprimerColonnes();
    ListeTotalDetail->SupprimerColonnes();
    // The callbacks outlive this method, so they capture the name by value. The title can stay a
    // plain pointer because it points into the static column tables.
    const auto ajouter = [this](const fdb::TColonne& c) {
        const std::string nom = c.Nom;
        const char* titre = c.Cle;
        ListeDetail->AjouterColonne(
            nom, c.Largeur,
            [this, titre](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
                // Just the first header row gets a title. In the provisional mode row 1 is the
                // creation row, which must not repeat it.
                if (ligne == 0)
                    DessinerTitre(titre, l, rect);
            },
            nullptr,
            [this, nom](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState etat) {
                DessinerCellule(nom, l, ligne, rect, etat);
            },
            [this, nom](TVokStringList*, int32_t, int32_t ligne, TypeToucheDeValidation&, bool& continuer) {
                ActionCellule(nom, ligne, continuer);
            },
            "");
    };
    if (FMode == ModeDetailBesoin::Besoins)
        for (const fdb::TColonne& c : fdb::ColonnesBesoins)
            ajouter(c);
    else
        for (const fdb::TColonne& c : fdb::ColonnesApports) {
            ajouter(c);
            const std::string nom = c.Nom;
            // The totals columns take their names and widths from the same table, so each total
            // stands under its column.
            ListeTotalDetail->AjouterColonne(
                nom, c.Largeur, nullptr, nullptr,
                [this, nom](TVokStringList* l, int32_t, int32_t, QRect& rect, TListVokDrawState) {
                    DessinerTotal(nom, l, rect);
                },
                nullptr, "");
        }
}

void TFicheDetailBesoin::Disposer()
{
    const int32_t largeurListe = ListeDetail->LargeurNecessaire();
    const int32_t hauteur = FMode == ModeDetailBesoin::ApportsDefinitifs ? 400 : 370;
    SetClientWidth(largeurListe + 16);
    SetClientHeight(hauteur);
    const int32_t bas = hauteur - 24 - 8;
    // For definitive teachers, bas is 400 - 32 = 368 and the totals take 19 + 4 = 23, so the list
    // gets 368 - 16 - 28 = 324. The totals then run from 337 to 360, 8 pixels above the buttons.
    // In the other modes bas is 338 and the list gets 322, ending at 330 with the same gap.
    const int32_t hauteurTotaux = FMode == ModeDetailBesoin::ApportsDefinitifs ? fdb::HauteurLigne + 4 : 0;
    const int32_t hauteurListe = std::max(40, bas - 8 - 8 - (hauteurTotaux > 0 ? hauteurTotaux + 5 : 0));
    ListeDetail->setGeometry(8, 8, largeurListe, hauteurListe);
    if (hauteurTotaux > 0)
        ListeTotalDetail->setGeometry(8, 8 + hauteurListe + 5,
                                      largeurListe - fdb::LargeurAscenseurTotaux + 1, hauteurTotaux);
    // The right edge of the list, on which the buttons are aligned. With both buttons, the closing
    // one ends 3 pixels before the other.
    const int32_t droite = largeurListe + 8;
    if (FMode == ModeDetailBesoin::Besoins) {
        BtnModifierDiscipline->setGeometry(droite - 160, bas, 160, 24);
        BtnFermer->setGeometry(droite - 160 - 3 - 90, bas, 90, 24);
    } else
        BtnFermer->setGeometry(droite - 90, bas, 90, 24);
    if (FMode == ModeDetailBesoin::ApportsProvisoires) {
        LabelRestitutionDeMoyens->adjustSize();
        LabelRestitutionDeMoyens->move(8, bas + 4);
        InputRestitutionDeMoyens->setGeometry(LabelRestitutionDeMoyens->geometry().right() + 13, bas, 80, 22);
    }
}

void TFicheDetailBesoin::DessinerTitre(const char* cle, TVokStringList* l, QRect& rect)
{
    DessinerTitreGrasPrevision(l, rect, cle, DT_CENTER | DT_SINGLELINE | DT_END_ELLIPSIS, true);
}

void TFicheDetailBesoin::DessinerCellule(const std::string& c, TVokStringList* l, int32_t ligne, QRect& rect,
                                         uint8_t etat)
{
    QPainter* p = l ? l->Canvas() : nullptr;
    if (p == nullptr || ligne < LignesFixes())
        return;
    // With provisional teachers, grid row 2 gives data row 0. The test above must come first, or a
    // header row would wrap round to a huge unsigned index.
    const size_t donnee = size_t(ligne - LignesFixes());
    const bool selectionnee = (etat & gdSelected) != 0;
    // Brush, pen and bold type are changed below for this cell; saving and restoring the painter
    // keeps them from spreading to the next one.
    p->save();
    uint32_t alignement = c == "1" || (FMode == ModeDetailBesoin::Besoins && c == "2") ? DT_LEFT : DT_RIGHT;
    if (FMode == ModeDetailBesoin::Besoins) {
        const TLigneBesoin* lb = FBesoins.LigneVisible(donnee);
        // A selected row keeps the brush and pen already set on the painter, so the selection
        // stays visible. Otherwise the background tells levels, subjects and structures apart.
        if (lb != nullptr && !selectionnee) {
            TJeuxCouleurs jeu;
            TQxSkinListe::JeuCouleursListe(l, jeu);
            p->setBrush(QCouleur(jeu.Couleurs[lb->EstNiveau() ? 4 : lb->EstMatiere() ? 2 : 0]));
            p->setPen(QColor(Qt::black));
        }
        if (lb != nullptr && !lb->EstStructure()) {
            MettreEnGras(*p);
        }
        p->fillRect(rect, p->brush());
        // The marker of a subject line that opens its structures.
        if (lb != nullptr && lb->EstMatiere() && c == "1") {
            const int32_t x = rect.right() - 12, y = rect.top() + rect.height() / 2;
            p->drawLine(x, y - 3, x + 3, y);
            p->drawLine(x + 3, y, x, y + 3);
            // The text area stops before the marker: with a right edge of 179, the marker runs
            // from 167 to 170 and the text ends at 163, where a long name gets its ellipsis.
            rect.setRight(rect.right() - 16);
        }
    } else if (!selectionnee) {
        p->setBrush(QCouleur(c == "1" || c == "5" ? l->Color() : clWindow));
        p->setPen(QColor(Qt::black));
        p->fillRect(rect, p->brush());
    }
    DessinerTexteCellule(*p, rect, 3, 2, QString::fromStdString(TexteCellule(c, donnee)),
                         alignement | DT_SINGLELINE | DT_END_ELLIPSIS);
    p->restore();
}

void TFicheDetailBesoin::DessinerTotal(const std::string& c, TVokStringList* l, QRect& rect)
{
    std::string texte;
    // The sums come from FApports as Construire last filled it, so they need no storage in the
    // totals list and follow each rebuild.
    if (c == "1")
        texte = TraduireCle("FicDetailBesoinTotaux");
    else if (c == "2")
        texte = fdb::Duree(FApports.AHE);
    else if (c == "3")
        texte = fdb::Duree(FApports.Decharge);
    else if (c == "4")
        texte = fdb::Duree(FApports.Service);
    else if (c == "5")
        texte = fdb::Duree(FApports.Apport);
    DessinerCelluleTotalPrevision(l, rect, texte, (c == "1" ? DT_LEFT : DT_RIGHT) | DT_SINGLELINE);
}

void TFicheDetailBesoin::ActionCellule(const std::string& c, int32_t ligneGrille, bool& continuer)
{
    // Cleared before any return, so whatever the outcome the list is told not to carry on after
    // this action.
    continuer = false;
    TVokStringList* l = ListeDetail->Liste();
    if (FMode == ModeDetailBesoin::Besoins) {
        // This comes before the consultation test because unfolding a subject changes the display
        // alone and must remain possible when data cannot be modified.
        if (ligneGrille >= LignesFixes())
            BasculerDetailMatiere(size_t(ligneGrille - LignesFixes()));
        return;
    }
    if (ModeConsultation())
        return;
    const int32_t colonne = ColonneGrillePrevision(l, c);
    if (colonne < 0)
        return;
    // Grid row 1 is the creation row in this mode. Its first column accepts a name and its other
    // columns do nothing, and the return keeps the row from being treated as a teacher.
    if (FMode == ModeDetailBesoin::ApportsProvisoires && ligneGrille == LignesFixes() - 1) {
        if (c != "1" || FMode != ModeDetailBesoin::ApportsProvisoires)
            return;
        std::string texte;
        TypeToucheDeValidation finale = TypeToucheDeValidation::tvAucune;
        if (SaisirTexteDansListe(l, TypeDonnee::Texte, colonne, ligneGrille, 30, true, true, nullptr, finale, texte))
            CreerProfesseurProvisoire(texte);
        return;
    }
    // This is negative on a title row and is tested before the conversion to size_t, which would
    // otherwise give a huge index.
    const int32_t donnee = ligneGrille - LignesFixes();
    const uint32_t p = donnee >= 0 ? ProfesseurDeLigne(size_t(donnee)) : 0;
    if (p == 0)
        return;
    if (c == "4") {
        // The entry starts from the stored service, with 0.0 as the fallback value. The upper
        // limit, 99.0 / 24.0 = 4.125 days, is 99 hours.
        TypeDuree duree{cadre::SurArticle(TableProfesseur, p, 0.0,
                                          [](void* a) { return static_cast<TProfesseur*>(a)->QuotiteService; })};
        if (SaisirDureeJours(l, l->RectangleCellule(colonne, ligneGrille), true, !SaisieDureesEnMinutes(), 0,
                             TypeDuree{0}, TypeDuree{99.0 / 24.0}, duree))
            ModifierServiceProfesseur(size_t(donnee), duree.Valeur);
    } else if (c == "2" || c == "3") {
        const std::string nom = NomCompletProfesseur(p, 3);
        // Column "2" edits the establishment's hours and "3" the academy's. A true result leads to
        // a rebuild, because these figures also enter the contribution in column "5" and the
        // totals.
        if (c == "2" ? EditerAHEEtablissement({p}, nom) : EditerAHEAcademie({p}, nom)) {
            MarquerBaseModifiee();
            Construire();
        }
    }
}

// ---- Openers ------------------------------------------------------------------------------------------------

void AfficherDetailBesoin(uint32_t discipline)
{
    // The calculation mode is read once here and kept in the dialog, so later rebuilds use the
    // same one until it closes.
    TFicheDetailBesoin fiche(discipline, ModeDetailBesoin::Besoins, ModeCalculStructure());
    fiche.AfficherModal();
}

void AfficherApportsDiscipline(bool provisoire, uint32_t discipline)
{
    // The same dialog class serves both kinds of teacher; this flag decides whether creation,
    // deletion and the restitution field are available or a totals row is shown instead.
    TFicheDetailBesoin fiche(discipline,
                             provisoire ? ModeDetailBesoin::ApportsProvisoires : ModeDetailBesoin::ApportsDefinitifs,
                             ModeCalculStructure());
    fiche.AfficherModal();
}
