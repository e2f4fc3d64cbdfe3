/*
 * Shows the courses lost to absences as a sorted list with subtotals, under a title bar and a
 * period chooser. FResume holds the rows; Remplir reloads them when the display is entered,
 * refreshed or given another period, while Retrier reworks them after a change of sort or of the
 * kinds of rows shown, and AfficherResume then resets the row count and the layout. Sort columns,
 * row kinds and period live in shared state outside the form, so they must be written before
 * FResume is called. Cells are drawn one at a time from the row number kept in FLigneCourante.
 */
#include "absences/ui/FicheResumeAbsence.h"

#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "absences/WinMotifAbsence.h"
#include "controls/calendar/FrameChoixDateDebutFin.h"
#include "controls/base/ImagesApplication.h"
#include "controls/dialogs/QxBoiteDeDialogue.h"
#include "controls/dialogs/QxMessagesNCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinColon.h"
#include "settings/InfosBase.h"
#include "settings/ui/CrochetsFenetresParametres.h"

#include <QtCore/QPointer>
#include <QtGui/QPainter>

#include <algorithm>

namespace fiche_resume_absence {

// Set by Entrer and cleared by Sortir, whereas Instance is filled from construction on: a form can
// exist without being displayed.
bool Affiche = false;
QPointer<TFormAffichageVOK> Instance;

// Reasons shown outside consultation, and in consultation when its rights give them.
bool AvecMotifs()
{
    if (!ModeConsultation())
        return true;
    const auto& droits = CrochetsDesFenetresParametres().DroitsConsultationEnVigueur;
    // Without the hook the rights are unknown, and the reasons stay hidden.
    if (!droits)
        return false;
    const DroitsConsultation d = droits();
    return d.AbsencesParProfesseur && d.MotifsAbsence;
}

// One column of the list: its key, two translation keys, and a width for each of the seven width
// steps.
struct TColonne {
    const char* Nom;
    const char* Titre; // nullptr: the palette picture
    const char* Conseil;
    int32_t Largeurs[7];
};
// The column names are compared as plain text in TexteMontre, Conseil, DessinerCellule and
// Disposer and are stored as sort columns, so a name changed here must change there too. The
// table's order is the order in which the columns are added.
constexpr TColonne Colonnes[13] = {
    {"ColMois", "FicrsabsMois", "FicRsAbsHintColMois", {35, 40, 45, 45, 45, 45, 45}},
    {"ColJour", "FicrsabsJour", "FicRsAbsHintColJour", {30, 35, 40, 40, 40, 40, 40}},
    {"ColDate", "FicrsabsDate", "FicRsAbsHintColDate", {40, 50, 60, 70, 70, 70, 70}},
    {"ColDebutCours", "FicrsabsDebutCours", "FicRsAbsHintColDebutCours", {35, 45, 53, 60, 60, 60, 60}},
    {"ColDureeCours", "FicrsabsDureeCours", "FicRsAbsHintColDureeCours", {45, 55, 63, 70, 70, 70, 70}},
    {"ColCouleurMatiere", nullptr, "FicRsAbsHintColCouleurMatiere", {18, 22, 22, 30, 30, 30, 30}},
    {"ColNomProf", "FicrsabsProfesseur", "FicRsAbsHintColNomProf", {45, 50, 60, 130, 155, 190, 210}},
    {"ColLibelleMatiere", "FicrsabsMatiere", "FicRsAbsHintColLibelleMatiere", {40, 50, 85, 150, 125, 150, 190}},
    {"ColNomClasse", "FicrsabsClasse", "FicRsAbsHintColNomClasse", {62, 72, 72, 100, 90, 100, 100}},
    {"ColNomSite", "FicrsabsSite", "FicRsAbsHintColNomSite", {50, 46, 60, 65, 74, 83, 92}},
    {"ColNomMotif", "FicrsabsMotif", "FicRsAbsHintColNomMotif", {90, 100, 130, 140, 160, 180, 200}},
    {"ColStatutMotif", "FicrsabsStatut", "FicRsAbsHintColStatutMotif", {30, 30, 30, 30, 30, 30, 30}},
    {"ColRemplacant", "FicrsabsRemplacant", "FicRsAbsHintColRemplacant", {45, 50, 60, 90, 120, 140, 210}},
};
// Takes the place of the ColNomProf widths in consultation: at step 2 the column gets 90 instead
// of 50.
constexpr int32_t ProfConsultation[7] = {45, 90, 120, 120, 135, 150, 165};
// Used for ColRemplacant when the two reason columns are not declared.
constexpr int32_t RemplacantSansMotifs[7] = {45, 90, 120, 120, 135, 150, 165};

bool AvecSites() { return InfosBase().ParametresSites.ModeSites != 0; }

void DessinerImage(QPainter& p, const char* nom, QPoint point)
{
    const QImage image = ImageRessource(nom);
    if (!image.isNull())
        p.drawImage(point, image);
}

// The row's level among the list's four: 1 the total, 2 "Cumul1", 3 "Cumul2", 4 a course.
int32_t Niveau(const TLigneResumeAbsence& l)
{
    return l.EstTotal() ? 1 : l.EstCumul1() ? 2 : l.EstCumul2() ? 3 : 4;
}

} // namespace fiche_resume_absence
namespace fra = fiche_resume_absence;

bool ResumeAbsenceAffiche() { return fra::Affiche; }

bool ResumeAvecMotifs() { return fra::AvecMotifs(); }

// Instance is held under the base type, hence the cast; the result is null when there is no form.
TFicheResumeAbsence* InstanceResumeAbsence() { return qobject_cast<TFicheResumeAbsence*>(fra::Instance.data()); }

TFicheResumeAbsence::TFicheResumeAbsence(QWidget* parent) : TFormAffichageVOK(parent)
{
    RemplacerInstance(fra::Instance);
    Creer();
}

TFicheResumeAbsence::~TFicheResumeAbsence()
{
    // Another summary may have taken Instance over meanwhile, so the pointer is cleared just when
    // it still designates this form.
    if (fra::Instance == this)
        fra::Instance = nullptr;
}

void TFicheResumeAbsence::Creer()
{
    setWindowTitle(QStringLiteral("Fiche Résumé Absence"));
    // Read once, before the columns are declared: columns, hints and widths follow this value for
    // the life of the form, even if the rights change later.
    FAvecMotifs = fra::AvecMotifs();
    FPanel = new TQxSkinPanel(this);
    FPanel->setObjectName(QStringLiteral("PanelResumeAbsences"));
    FControleHeberge = FPanel;
    FTitre = new TQxSkinPanelTitre(FPanel);
    FTitre->setObjectName(QStringLiteral("PanelTitreResumeAbs"));
    // Provisional text, replaced by the translated title in AfficherResume.
    FTitre->SetCaption(QStringLiteral("Résumé Absence"));
    FTitre->SetBoutonConfiguration(true);
    FTitre->SetClicBouton(TBoutonTitre::btConfiguration, [this] { PanelTitreResumeAbsConfigurationClick(); });
    FPanelCombo = new TQxSkinPanel(FPanel);
    FPanelCombo->setObjectName(QStringLiteral("PanelComboPeriode"));
    FDates = new TFrameChoixDates(FPanelCombo);
    FDates->Initialiser();
    if (FDates->PanelSaisieMois())
        FDates->PanelSaisieMois()->setVisible(!ModeConsultation());
    FListe = new TQxSkinListe(FPanel);
    FListe->setObjectName(QStringLiteral("ListeResumeAbsence"));
    DeclarerColonnes();
    // The sort columns come from the shared state, so a newly created form takes up the sort last
    // chosen.
    const TEtatResumeAbsences& etat = EtatResumeAbsences();
    FListe->SetNombreTris(2);
    FListe->AffecterColonneDeTri(1, etat.ColonneTri1);
    FListe->AffecterColonneDeTri(2, etat.ColonneTri2);
    FListe->AffecterLibelleTri(1, TexteTraduit("FicRsAbsTri1"));
    FListe->AffecterLibelleTri(2, TexteTraduit("FicRsAbsTri2"));
    // Turns the set of changed levels into the bit flags TrierColonnes and Retrier expect; both
    // bits are set when both levels changed.
    FListe->SurTrierColonnes = [this](QObject*, TypeTrisChanges tris) {
        TrierColonnes(uint8_t((tris.Contient(1) ? DrapeauxTri::Niveau1 : 0) | (tris.Contient(2) ? DrapeauxTri::Niveau2 : 0)));
    };
}

void TFicheResumeAbsence::DeclarerColonnes()
{
    FListe->SupprimerColonnes();
    for (const fra::TColonne& c : fra::Colonnes) {
        const std::string nom = c.Nom;
        // A column skipped here has no index in the list, which Disposer checks before giving it a
        // width.
        if (!FAvecMotifs && (nom == "ColNomMotif" || nom == "ColStatutMotif"))
            continue;
        const std::string titre = c.Titre ? TraduireCle(c.Titre) : std::string();
        // The width of 40 is provisional; Disposer sets the real one from the table. The lambdas
        // copy the title and the name, so they do not depend on the loop's variables.
        FListe->AjouterColonne(
            nom, 40,
            [titre](TVokStringList* l, int32_t, int32_t, QRect& r, TListVokDrawState) {
                QPainter* p = l->Canvas();
                if (!p)
                    return;
                // An empty title stands for the column headed by the palette picture, the one
                // whose Titre is null.
                if (titre.empty()) {
                    const QImage image = ImageRessource("PaletteDesCouleurs");
                    if (!image.isNull())
                        p->drawImage(QPoint(r.center().x() - image.width() / 2, r.center().y() - image.height() / 2), image);
                    return;
                }
                QFont f = p->font();
                f.setBold(true);
                p->setFont(f);
                p->drawText(r.adjusted(2, 2, -2, -2), Qt::AlignCenter, QString::fromStdString(titre));
            },
            nullptr,
            [this, nom](TVokStringList*, int32_t, int32_t, QRect& r, TListVokDrawState etat) {
                // The cell's row is not passed on: DessinerCellule takes it from FLigneCourante,
                // which the access callbacks below must have set.
                DessinerCellule(nom, r, (etat & gdSelected) != 0);
            },
            nullptr, TraduireCle(c.Conseil));
    }
    FListe->Liste()->SetFixedCols(0);
    FListe->Liste()->SetFixedRows(1);
    FListe->Liste()->ShowHint = true;
    FListe->Liste()->ShowVokHint = true;
    const auto acceder = [this](QObject*, TListCoord cellule) {
        // Kept as the grid's own row number, without subtracting the title row, because the rows
        // shown are counted from 1.
        FLigneCourante = cellule.Y;
        return false;
    };
    FListe->SurAccederAuPremier = acceder;
    FListe->SurAvancer = acceder;
    FListe->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne& nom, int32_t&) {
        // The index received counts visible columns, so the name is looked up again instead of
        // being taken from the table's order.
        nom = FListe->NomColonneVisible(int32_t(colonne));
        return Conseil(nom, int32_t(ligne));
    };
}

// A subtotal shows its texts only in its level's sort column; a total none but its duration.
bool TFicheResumeAbsence::TexteMontre(const TLigneResumeAbsence& l, const std::string& colonne) const
{
    const TEtatResumeAbsences& etat = EtatResumeAbsences();
    // Tested first so that the total, refused just below, still shows its duration.
    if (colonne == "ColDureeCours" || l.EstCours())
        return true;
    if (l.EstTotal())
        return false;
    // Sorted by ColNomProf then ColDate, a first-level subtotal shows the teacher, a second-level
    // one the date, and both their duration.
    return colonne == (l.EstCumul1() ? etat.ColonneTri1 : etat.ColonneTri2);
}

std::string TFicheResumeAbsence::TexteCellule(const std::string& colonne, int32_t ligne) const
{
    // A negative row is brought to 0 before the cast, which would otherwise turn it into a huge
    // index.
    const TLigneResumeAbsence* l = FResume.LigneAffichee(size_t(std::max(ligne, 0)));
    if (!l || !TexteMontre(*l, colonne))
        return {};
    return TexteColonneResume(*l, colonne);
}

// Gives the whole text of a cell, under rules of its own instead of those of TexteMontre. Columns
// not named here have no hint.
std::string TFicheResumeAbsence::Conseil(const std::string& colonne, int32_t ligne) const
{
    const TLigneResumeAbsence* l = FResume.LigneAffichee(size_t(std::max(ligne, 0)));
    if (!l)
        return {};
    const TEtatResumeAbsences& etat = EtatResumeAbsences();
    bool avec = false;
    if (colonne == "ColNomClasse" || colonne == "ColNomProf" || (colonne == "ColNomMotif" && FAvecMotifs) ||
        colonne == "ColRemplacant") {
        // A course has the hint in any of these columns. A row whose Cle2 is -1 has no second key,
        // so it belongs to the first sort column, the total excepted; the remaining rows belong to
        // the second.
        if (l->EstCours())
            avec = true;
        else if (l->Cle2 == -1)
            avec = colonne == etat.ColonneTri1 && !l->EstTotal();
        else
            avec = colonne == etat.ColonneTri2;
    } else if (colonne == "ColLibelleMatiere") {
        // With the subject as first sort, second-level subtotals give it as a hint too, although
        // TexteMontre leaves their cell blank.
        if (etat.ColonneTri1 == "ColLibelleMatiere")
            avec = !l->EstTotal();
        else
            avec = l->EstCours() || etat.ColonneTri2 == "ColLibelleMatiere";
    }
    return avec ? TexteColonneResume(*l, colonne) : std::string();
}

void TFicheResumeAbsence::DessinerCellule(const std::string& colonne, QRect& rect, bool selection)
{
    QPainter* p = FListe->Liste()->Canvas();
    const TLigneResumeAbsence* l = FResume.LigneAffichee(size_t(std::max(FLigneCourante, 0)));
    if (!p || !l)
        return;
    // Font and pen are changed below; without the matching restore they would carry over to the
    // next cell. The early return stays above this line to keep the pair balanced.
    p->save();
    const int32_t niveau = fra::Niveau(*l);
    // A selected cell keeps the background the list has given it.
    if (!selection)
        p->fillRect(rect, QCouleur(TQxSkinListe::CouleurNiveauListe(FListe->Liste(), niveau, 4)));
    QFont f = p->font();
    // Levels 1 to 3, the total and the subtotals, are bold; courses are not.
    f.setBold(niveau < 4);
    f.setItalic(l->EstMembre() && l->Professeur != 0 && colonne == "ColNomProf");
    p->setFont(f);
    if (l->EstTotal() && !selection)
        p->setPen(Qt::white);
    const bool montre = TexteMontre(*l, colonne);
    if (colonne == "ColCouleurMatiere") {
        // No colour on the total or on a member row; a subtotal has one just when the list is
        // sorted by this column at its level.
        if (montre && !l->EstTotal() && !l->EstMembre())
            p->fillRect(rect, QCouleur(TColor(CouleurDeMatiere(l->Matiere))));
    } else if (colonne == "ColStatutMotif") {
        // The 16-pixel picture is centred within at most 18 pixels: a column 30 wide gives (18 -
        // 16) / 2 = 1 from the left edge, and one narrower than 16 gives 0.
        if (montre && !l->EstTotal() && !l->EstEntete())
            fra::DessinerImage(*p, StatutMotifAbsence(l->Motif) != 0 ? "AbsProfMotifPersonnel" : "AbsProfMotifAdministratif",
                               QPoint(rect.left() + std::max(0, (std::min(18, rect.width()) - 16) / 2), rect.top() + 1));
    } else if (montre) {
        const QString texte = QString::fromStdString(TexteColonneResume(*l, colonne));
        QRect r = rect.adjusted(2, 2, -2, 0);
        // The colour square runs from 2 to 15, both included, so 14 pixels; the text then starts
        // at 18 to clear it.
        if (colonne == "ColNomMotif" && l->EstCours() && !l->EstEntete()) {
            p->fillRect(QRect(QPoint(rect.left() + 2, rect.top() + 2), QPoint(rect.left() + 15, rect.top() + 15)),
                        QCouleur(TColor(CouleurMotifAbsence(l->Motif))));
            r.setLeft(rect.left() + 18);
        }
        // The co-teaching picture stands left of the name on a header row and right of it on a
        // co-taught row with a duration and a non-zero teacher rank. The text rectangle shrinks on
        // that side: a picture 16 wide on the left moves the text to 3 + 16 + 3 = 22. When the
        // picture is missing the name keeps the full width.
        if (colonne == "ColNomProf" && l->EstCours()) {
            r = rect.adjusted(3, 2, -3, 0);
            const QImage image = ImageRessource(selection ? "CoursCoEnseignementSelection" : "CoursCoEnseignement");
            if (l->EstEntete() && !image.isNull()) {
                p->drawImage(QPoint(rect.left() + 3, rect.top() + std::max(0, (rect.height() - image.height()) / 2)), image);
                r.setLeft(rect.left() + 6 + image.width());
            } else if (l->CoEnseigne && l->Duree != 0 && l->RangProfesseur != 0 && !image.isNull()) {
                p->drawImage(QPoint(rect.right() - 3 - image.width(), rect.top() + std::max(0, (rect.height() - image.height()) / 2)),
                             image);
                r.setRight(rect.right() - 6 - image.width());
            }
        }
        // Dates, start times and durations are aligned right so that their figures line up from
        // row to row.
        const bool droite = colonne == "ColDate" || colonne == "ColDebutCours" || colonne == "ColDureeCours";
        p->drawText(r, Qt::AlignVCenter | (droite ? Qt::AlignRight : Qt::AlignLeft), texte);
    }
    p->restore();
}

// ---- Display operations ----

QWidget* TFicheResumeAbsence::ControleHeberge() { return FPanel; }

void TFicheResumeAbsence::Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle)
{
    // The base class comes first because Disposer works from FTailles and from the panel's
    // rectangle.
    TFormAffichageVOK::Placer(tailles, rectangle);
    Disposer();
}

void TFicheResumeAbsence::Disposer()
{
    // A step of 0 means there are no sizes to work from yet; AfficherResume and
    // AfficherColonneSite call this method without checking.
    if (FTailles.EtapeLargeur == 0)
        return;
    // Steps 1 to 7 become indexes 0 to 6; a step of 9 uses the last width.
    const size_t s = size_t(std::clamp<int32_t>(FTailles.EtapeLargeur, 1, 7) - 1);
    // Hidden meanwhile, so that the list lays itself out once.
    const bool visible = !FListe->isHidden();
    FListe->hide();
    for (const fra::TColonne& c : fra::Colonnes) {
        if (FListe->IndiceColonne(c.Nom) < 0)
            continue;
        const std::string nom = c.Nom;
        int32_t largeur = c.Largeurs[s];
        if (nom == "ColNomProf" && ModeConsultation())
            largeur = fra::ProfConsultation[s];
        if (nom == "ColRemplacant" && !FAvecMotifs)
            largeur = fra::RemplacantSansMotifs[s];
        FListe->AffecterLargeurColonneNommee(nom, largeur);
    }
    QFont police = FListe->font();
    // QFont refuses a point size of 0 or less, hence the floor of 1.
    police.setPointSize(std::max<int32_t>(1, FTailles.TaillePolice));
    FListe->setFont(police);
    FListe->Liste()->setFont(police);
    FListe->Liste()->SetDefaultRowHeight(std::max<int32_t>(1, FTailles.HauteurLigne));
    // The state restored comes from isHidden, the list's own flag. isVisible would also be false
    // under a hidden parent, and the list would then stay hidden for good.
    FListe->setVisible(visible);
    const QRect r = FPanel->rect();
    // Measured after widths and font are set. Title and period bar take the same width, so the
    // three stay aligned even when the panel is wider than the columns.
    const int32_t w = std::min(FListe->LargeurNecessaire(), r.width());
    FTitre->setGeometry(0, 0, w, 24);
    FPanelCombo->setGeometry(0, FTitre->height(), w, 32);
    FDates->setGeometry(FPanelCombo->rect());
    // QRect's bottom is the last row inside, hence the + 1: 24 + 32 gives 56. The list starts at
    // 59 and is r.height() - 62 high, which leaves 3 pixels above it and 3 below.
    const int32_t bas = FPanelCombo->geometry().bottom() + 1;
    FListe->setGeometry(0, bas + 3, w, std::max(0, r.height() - bas - 6));
}

// The period is set up before Actualiser because Remplir takes no dates as arguments.
void TFicheResumeAbsence::Entrer()
{
    fra::Affiche = true;
    FDates->SurChangementDates = [this](QObject*, double debut, double fin) { PeriodeChangee(debut, fin); };
    InitialiserPeriode();
    FResume.Vider();
    Actualiser(0);
}

void TFicheResumeAbsence::Sortir()
{
    // The rows are dropped on leaving; Entrer loads them afresh.
    FResume.Vider();
    fra::Affiche = false;
}

void TFicheResumeAbsence::Actualiser(int32_t)
{
    // Decided before the rows are loaded, so that the layout ending RemplirResume counts the site
    // column or leaves it out.
    FListe->AfficherColonne("ColNomSite", fra::AvecSites());
    RemplirResume();
}

void TFicheResumeAbsence::AfficherColonneSite()
{
    // Only the column and the layout change here; the rows are kept as they are.
    FListe->AfficherColonne("ColNomSite", fra::AvecSites());
    Disposer();
}

// Narrows the default range with RestreindrePeriodeStatistiques, then hands it to the chooser with
// the current period and the bounds of the year. The method has no reload of its own, which Entrer
// adds through Actualiser.
void TFicheResumeAbsence::InitialiserPeriode()
{
    double debut = 0, fin = 0;
    PlageDatesParDefaut(debut, fin);
    RestreindrePeriodeStatistiques(debut, fin);
    FDates->Configurer(DateDebutPeriode(), DateFinPeriode(), debut, fin, InfosBase().DateDebutAnnee,
                       InfosBase().DateFinAnnee);
}

void TFicheResumeAbsence::PeriodeChangee(double debut, double fin)
{
    // Both functions give access to the shared period, which must hold the new dates before the
    // reload.
    DateDebutPeriode() = debut;
    DateFinPeriode() = fin;
    RemplirResume();
}

void TFicheResumeAbsence::RemplirResume()
{
    // The display waits for the loading to end, since the list's row count is read from FResume.
    ExecuterSousPatienceAvecDonnee(TraduireCle("FicRsAbsPatientez"), [this] { FResume.Remplir(); });
    AfficherResume();
}

void TFicheResumeAbsence::AfficherResume()
{
    FTitre->SetCaption(TexteTraduit("FicRsAbsTitre"));
    FListe->InitialiserLignes(int32_t(FResume.NombreVisibles()), 2, 0);
    FListe->Liste()->update();
    Disposer();
}

void TFicheResumeAbsence::TrierColonnes(uint8_t drapeaux)
{
    TEtatResumeAbsences& etat = EtatResumeAbsences();
    // Just the level reported as changed is read back. The state is written before Retrier, and
    // TexteMontre reads the same state to choose the subtotals' column.
    if (drapeaux & DrapeauxTri::Niveau1)
        etat.ColonneTri1 = FListe->ColonneDeTri(1);
    if (drapeaux & DrapeauxTri::Niveau2)
        etat.ColonneTri2 = FListe->ColonneDeTri(2);
    ExecuterSousPatienceAvecDonnee(TraduireCle("FicRsAbsPatientez"), [&] { FResume.Retrier(drapeaux); });
    AfficherResume();
}

void TFicheResumeAbsence::SynchroniserCases(TQxSkinBoiteDeDialogueNCheckBox& boite)
{
    const uint8_t e = EtatResumeAbsences().EtatAffichage;
    // Guards against re-entry: if setting a box runs its click handler, that handler returns at
    // once instead of applying a second click to the state.
    FSynchronisation = true;
    boite.SetCaseCochee(QStringLiteral("Cumul1"), EtatMontreCumul1(e));
    boite.SetCaseCochee(QStringLiteral("Cumul2"), EtatMontreCumul2(e));
    boite.SetCaseCochee(QStringLiteral("Service"), EtatMontreCours(e));
    FSynchronisation = false;
}

void TFicheResumeAbsence::PanelTitreResumeAbsConfigurationClick()
{
    TEtatResumeAbsences& etat = EtatResumeAbsences();
    // Clicks change the shared state while the dialog is open, so this copy serves both to undo
    // them on cancel and to see whether anything changed.
    const uint8_t avant = etat.EtatAffichage;
    const auto& skin = CrochetsDesMessagesNCheckBox().SkinDataApplication;
    TQxSkinBoiteDeDialogueNCheckBox boite(this, {QxBOK, QxBCancel}, TexteTraduit("FicRsAbsConfigurationListe"),
                                          skin ? skin() : nullptr);
    boite.SetLargeur(320);
    boite.SetHauteurMin(75);
    boite.SetHauteurMax(100);
    const char* noms[3] = {"Cumul1", "Cumul2", "Service"};
    const char* cles[3] = {"FicRsAbsAfficherCumul2", "FicRsAbsAfficherCumul", "FicRsAbsAfficherCoursNonAssure"};
    // The three arrays go by index, and that index is also the click number passed to
    // EtatApresClic.
    const bool coches[3] = {EtatMontreCumul1(avant), EtatMontreCumul2(avant), EtatMontreCours(avant)};
    for (int32_t i = 0; i < 3; ++i)
        boite.AjouterCaseACocher(TexteTraduit(cles[i]), 0, QString::fromLatin1(noms[i]), -1, coches[i],
                                 [this, i, &boite](QObject*) {
                                     if (FSynchronisation)
                                         return;
                                     EtatResumeAbsences().EtatAffichage = EtatApresClic(EtatResumeAbsences().EtatAffichage, i);
                                     // The new state may differ from what the click alone ticked,
                                     // so the three boxes are set again from it.
                                     SynchroniserCases(boite);
                                 });
    bool ok = false;
    if (ExecuterConfiguration)
        ok = ExecuterConfiguration(boite);
    else {
        boite.Executer();
        ok = ResultatModal(boite.BoutonPresse()) == ResultatMessage::OK;
    }
    if (!ok) {
        etat.EtatAffichage = avant;
        return;
    }
    if (etat.EtatAffichage != avant) {
        // No flag is passed because neither sort level changed, just the kinds of rows to show.
        ExecuterSousPatienceAvecDonnee(TraduireCle("FicRsAbsPatientez"), [&] { FResume.Retrier(0); });
        AfficherResume();
    }
}

void InscrireFicheResumeAbsence()
{
    VOK_UNITE_INSCRITE();
    // After the base's site setting changes, the summary shown follows it with its site column.
    CrochetsDesColonnes().AppliquerSitesAuResumeAbsences = [] {
        TFicheResumeAbsence* fiche = InstanceResumeAbsence();
        // Both tests are needed: the form can exist before Entrer or after Sortir, when its list
        // is not on display.
        if (fra::Affiche && fiche)
            fiche->AfficherColonneSite();
    };
    InscrireClasseAffichage("TFicheResumeAbsence", [] { return std::make_unique<TFicheResumeAbsence>(); });
}
