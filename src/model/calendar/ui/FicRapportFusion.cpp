/*
 * Counts the main kinds of records in two open bases and shows the figures side by side in a modal
 * report about a merge or a conversion. The report object is held in one shared slot: it is
 * created while the transfer is in a given phase, shown later, then released. Building it takes
 * the source's figures and the destination's figures of that moment; showing it counts the
 * destination again, so the difference reflects what happened in between. Rows are identified by a
 * fixed index, which the labels, the counting, the indentation and the visibility rules share.
 * Counting reads the current base, so the base has to be selected beforehand.
 */
#include "model/calendar/ui/FicRapportFusion.h"

#include "controls/base/ApplicationTarvesk.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "forecast/tables/WinMEF.h"
#include "framework/base/DateUtils.h"
#include "framework/base/FormatSettings.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Fusion.h"
#include "model/calendar/Periodes.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/Groupes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/OperationsEleves.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"
#include "settings/Sites.h"

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace fic_rapport_fusion {

// The position of a key is the row index used everywhere else, so inserting or moving one means
// changing the counting, Indentee and LigneVisible together. The same "DontEnEchec" key serves
// rows 11, 14 and 16, each detailing the row just above it.
constexpr std::array<const char*, NombreLignesRapportFusion> Cles = {
    "FicRapportFusionMatieres", "FicRapportFusionProfesseurs", "FicRapportFusionClasses",
    "FicRapportFusionParties", "FicRapportFusionGroupes", "FicRapportFusionEleves", "FicRapportFusionSalles",
    "FicRapportFusionSites", "FicRapportFusionMefs", "FicRapportFusionServicesPrev", "FicRapportFusionCours",
    "FicRapportFusionDontEnEchec", "FicRapportFusionAbsences", "FicRapportFusionConseils",
    "FicRapportFusionDontEnEchec", "FicRapportFusionRencontres", "FicRapportFusionDontEnEchec"};

bool Indentee(int32_t ligne) { return ligne == 11 || ligne == 14 || ligne == 16; }

// The function-local static is built on first use and owns the single report; the free functions
// at the end all go through it.
std::unique_ptr<TFicheRapportFusion>& Fiche()
{
    static std::unique_ptr<TFicheRapportFusion> fiche;
    return fiche;
}

// Gives an empty string for an index out of range or a slot with no open base, so the titles can
// still be built. Otherwise the folder is dropped and the name kept with its extension.
std::string NomDeFichier(int32_t base)
{
    if (base < 0 || base >= NombreBasesOuvertes || !BasesOuvertes()[size_t(base)])
        return {};
    return std::filesystem::path(BasesOuvertes()[size_t(base)]->NomFichier).filename().string();
}

// Takes a fixed number of records off a table's count. The test comes before the unsigned
// subtraction because 1 - 2 would wrap to 4294967295; here it gives 0.
int64_t SansFixes(uint32_t nombre, uint32_t fixes) { return nombre > fixes ? int64_t(nombre - fixes) : 0; }

// The sign is written apart from the absolute value: 3 gives "+ 3", -2 gives "- 2", and zero
// carries no sign.
std::string Signe(int32_t n)
{
    if (n == 0)
        return "0";
    return (n > 0 ? "+ " : "- ") + std::to_string(std::abs(n));
}

// A duration of a day's fraction as hours and minutes.
std::string HeuresMinutes(double jours)
{
    // Rounding to whole minutes before splitting keeps the minutes between 0 and 59 for a positive
    // duration. For example 0.0625 day is 90 minutes, shown as "1h30".
    const int32_t minutes = int32_t(std::lround(jours * 24 * 60));
    char texte[16];
    std::snprintf(texte, sizeof texte, "%dh%02d", minutes / 60, minutes % 60);
    return texte;
}

std::string JoursOuvres(const TypeInfosBase& infos)
{
    std::string texte;
    for (int32_t rang = 0; rang < 7; ++rang) {
        if (!infos.JoursOuvres[size_t(rang)])
            continue;
        // JoursOuvres is indexed by rank from the week's first day, while the names are indexed by
        // day, hence the rotation. With PremierJour 7, rank 0 gives name 6 and rank 1 wraps to
        // name 0. A PremierJour of 0 gives -1 at rank 0, which the max brings back to a valid
        // index.
        const int32_t jour = (infos.PremierJour - 1 + rang) % 7;
        texte += (texte.empty() ? "" : ", ") + FormatSettings().LongDayNames[size_t(std::max(jour, 0))];
    }
    return texte;
}

} // namespace fic_rapport_fusion
namespace frf = fic_rapport_fusion;

// Takes no base argument: the caller must hold a BaseCouranteGuard on the base to be counted. The
// result is indexed like Cles, and the array starts at zero so the increments below are valid.
std::array<int64_t, NombreLignesRapportFusion> CompterDonneesRapportFusion()
{
    std::array<int64_t, NombreLignesRapportFusion> n{};
    n[0] = frf::SansFixes(NombreDeMatieres(), 1);
    n[1] = frf::SansFixes(NombreDeProfesseurs(), 2);
    n[2] = frf::SansFixes(NombreDeClasses(), 1);
    n[3] = frf::SansFixes(NombreDePartiesDeClasse(), 1);
    n[4] = frf::SansFixes(groupes::NombreDeGroupes(), 1);
    n[5] = NombreDEleves();
    n[6] = frf::SansFixes(NombreDeSalles(), 1);
    n[7] = NombreDeSites();
    n[8] = NombreDeMEF();
    // Forecast services, absences, councils and meetings: their tables are not part of the program yet.
    const uint32_t cours = NombreCours();
    for (uint32_t c = 1; c <= cours; ++c) {
        // Course numbers start at 1 and run up to the count inclusive. Child courses are skipped,
        // so a course split into children adds nothing for each of them.
        if (ParenteCoursDe(c) == ParenteCours::Fils)
            continue;
        const uint8_t statut = StatutCoursDe(c);
        const uint8_t etat = EtatCoursDe(c);
        // A failed course and an unplaced one both count as failures. Such a course is added to
        // its main row and to the detail row under it, so row 11 never exceeds row 10, nor row 14
        // row 13.
        const bool echec = etat == EtatCours::EnEchec || etat == EtatCours::NonPlace;
        if (statut == StatutCours::Enseignement) {
            ++n[10];
            n[11] += echec ? 1 : 0;
        } else if (statut == StatutCours::ConseilDeClasse) {
            ++n[13];
            n[14] += echec ? 1 : 0;
        }
    }
    return n;
}

// Must run before the step whose effect the report shows, since DestAvant is read here. DestApres
// is left to Preparer.
TFicheRapportFusion::TFicheRapportFusion(const TOptionsFusion& options, int32_t destination, int32_t source,
                                         bool conversion, QWidget* owner)
    : TQxSkinFormArrondie(owner), FConversion(conversion), FDestination(destination)
{
    setObjectName(QStringLiteral("FicheRapportFusion"));
    const auto& crochets = CrochetsDeLaFusion();
    // When the hook is not set, the mode counts as active and its rows stay eligible for display.
    FVieScolaire = !crochets.ModeVieScolaire || crochets.ModeVieScolaire();
    FAvecEleves = InfosBase(destination).GestionEleves;
    FDecalage = options.Decalage;
    // What remains of the longer day once the offset and the source's own sequences are removed.
    // With 10 sequences in the destination, 8 in the source and an offset of 1, one sequence was
    // added after them; the result can be negative.
    FSequencesAjoutees =
        InfosBase(destination).NombreHeuresParJour - options.Decalage - InfosBase(source).NombreHeuresParJour;
    {
        BaseCouranteGuard courante(destination);
        const int32_t premiere = TMethodesDomaine::PremiereSemaine(options.Semaines);
        // A period is looked for when the options cover part of the year and contain a first week.
        // PeriodeCourante is read only once the search for a period starting that week has
        // succeeded, so keep the two calls in this order.
        if (!(options.Semaines == TypeDomaineHebdomadaire::Toutes()) && premiere > 0 &&
            PeriodeDuCalendrierCommenceSemaine(options.Calendrier, premiere))
            FPeriode = PeriodeCourante();
        const auto avant = CompterDonneesRapportFusion();
        for (int32_t i = 0; i < NombreLignesRapportFusion; ++i) {
            FLignes[size_t(i)].DestAvant = avant[size_t(i)];
            FLignes[size_t(i)].Libelle =
                (frf::Indentee(i) ? std::string(5, ' ') : std::string()) + TraduireCle(frf::Cles[size_t(i)]);
        }
    }
    {
        BaseCouranteGuard courante(source);
        const auto apporte = CompterDonneesRapportFusion();
        for (int32_t i = 0; i < NombreLignesRapportFusion; ++i)
            FLignes[size_t(i)].Source = apporte[size_t(i)];
    }

    QWidget* zone = ZoneClient();
    SetCaption(TexteTraduit(conversion ? "FicRapportFusionTitreConversion" : "FicRapportFusionTitreFusion"));
    LabelPremiereLigne = new QLabel(zone);
    LabelSecondeLigne = new QLabel(zone);
    LabelNomDestination = new QLabel(QString::fromStdString(frf::NomDeFichier(destination)), zone);
    // Created before the branch below because RemplirModifications parents its labels to this
    // panel.
    PanelModifications = new QWidget(zone);
    if (conversion) {
        LabelPremiereLigne->setText(
            QString::fromStdString(TraduireCleFormat("FicRapportFusionBaseConvertie", {frf::NomDeFichier(source)})));
        LabelSecondeLigne->hide();
        LabelNomDestination->hide();
        RemplirModifications(source);
    } else {
        LabelPremiereLigne->setText(
            QString::fromStdString(TraduireCleFormat("FicRapportFusionLesDonneesBase", {frf::NomDeFichier(source)})));
        std::string seconde;
        // Periods 0 and 1 both get the wording that names the whole base. For another period the
        // label is looked up in the destination, so that base is made current again; the guard
        // used for counting has already ended.
        if (FPeriode == 0 || FPeriode == 1) {
            seconde = TraduireCle("FicRapportFusionImporteesDansBase");
        } else {
            BaseCouranteGuard courante(destination);
            seconde = TraduireCleFormat("FicRapportFusionImporteesDansPeriode", {LibellePeriode(FPeriode)});
        }
        LabelSecondeLigne->setText(QString::fromStdString(seconde));
        PanelModifications->hide();
    }
    LabelCoursNonImportes = new QLabel(
        QString::fromStdString(TraduireCleFormat("FicRapportFusionCoursNonImportes", {options.CoursNonImportes})), zone);
    // The label is created in both cases and merely hidden at zero, so Disposer can test it
    // without a null check.
    LabelCoursNonImportes->setVisible(options.CoursNonImportes != 0);
    LabelRelationSallesNonImportees = new QLabel(TexteTraduit("FicRapportFusionRelationSallesNonImportees"), zone);
    LabelRelationSallesNonImportees->setVisible(options.RelationsSallesNonImportees != 0);

    // A conversion has no column for the destination's earlier figures. Preparer fills the columns
    // in the same order as these titles, so both must change together.
    ListeDonnees = new QTableWidget(NombreLignesRapportFusion, conversion ? 3 : 4, zone);
    ListeDonnees->setSelectionMode(QAbstractItemView::NoSelection);
    ListeDonnees->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListeDonnees->setShowGrid(true);
    ListeDonnees->verticalHeader()->hide();
    // Scroll bars can be off because Disposer sizes the table to its full set of columns and
    // visible rows.
    ListeDonnees->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListeDonnees->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QStringList titres{TexteTraduit("FicRapportFusionNombreDonnees")};
    if (conversion)
        titres << TexteTraduit("FicRapportFusionAvantConversion") << TexteTraduit("FicRapportFusionApresConversion");
    else
        titres << TexteTraduit("FicRapportFusionInitiales") << TexteTraduit("FicRapportFusionAFusionner")
               << TexteTraduit("FicRapportFusionApresFusion");
    ListeDonnees->setHorizontalHeaderLabels(titres);
    ListeDonnees->setColumnWidth(0, 140);
    if (conversion) {
        ListeDonnees->setColumnWidth(1, 150);
        ListeDonnees->setColumnWidth(2, 130);
    } else {
        for (int32_t c = 1; c < 4; ++c)
            ListeDonnees->setColumnWidth(c, 100);
    }
    // Unwanted rows are hidden rather than left out, which keeps the table row equal to the index
    // in FLignes.
    for (int32_t i = 0; i < NombreLignesRapportFusion; ++i)
        ListeDonnees->setRowHidden(i, !LigneVisible(i));

    BtnFermer = new TQxbsSkinButton(zone);
    BtnFermer->SetCaption(TexteTraduit("FicRapportFusionFermer"));
    // Ends the exec() started by AfficherRapportFusion; the object itself lives on until it is
    // released or replaced.
    BtnFermer->OnClick = [this](QObject*) { accept(); };
}

TFicheRapportFusion::~TFicheRapportFusion() = default;

// The conditions add up. A conversion keeps rows 10 and above, and without the school-life mode
// row 5 and rows 12 and above go, so a conversion in that case shows just rows 10 and 11. Row 5
// also needs a destination that manages pupils.
bool TFicheRapportFusion::LigneVisible(int32_t ligne) const
{
    if (ligne < 0 || ligne >= NombreLignesRapportFusion)
        return false;
    if (FConversion && ligne < 10)
        return false;
    if (!FVieScolaire && (ligne == 5 || ligne >= 12))
        return false;
    if (ligne == 5 && !FAvecEleves)
        return false;
    return true;
}

// Compares the settings of the two bases and lists the destination's value for each one that
// differs. FDecalage and FSequencesAjoutees must be set beforehand, as the line on sequences
// quotes them.
void TFicheRapportFusion::RemplirModifications(int32_t source)
{
    const TypeInfosBase& s = InfosBase(source);
    const TypeInfosBase& d = InfosBase(FDestination);
    auto ajouter = [this](const char* cle, std::string valeur) { Modifications.emplace_back(cle, std::move(valeur)); };
    // Durations are fractions of a day in floating point. Comparing them in whole minutes, 1440 to
    // the day, keeps a tiny rounding difference from being listed as a change.
    if (std::lround(s.DureePlace * 1440) != std::lround(d.DureePlace * 1440))
        ajouter("FicRapportFusionPasHoraire", frf::HeuresMinutes(d.DureePlace));
    if (std::lround(s.DureeHeure * 1440) != std::lround(d.DureeHeure * 1440))
        ajouter("FicRapportFusionDureeSequence", frf::HeuresMinutes(d.DureeHeure));
    if (s.NombreHeuresParJour != d.NombreHeuresParJour)
        ajouter("FicRapportFusionNbSequences",
                TraduireCleFormat("FicRapportFusionNbreSequences",
                                  {d.NombreHeuresParJour, frf::Signe(FDecalage), frf::Signe(FSequencesAjoutees)}));
    // Only the whole part, the day, is compared; a different time within the same day is not a
    // change.
    if (std::trunc(s.DateDebutAnnee) != std::trunc(d.DateDebutAnnee))
        ajouter("FicRapportFusionDateDebut", DateToStr(d.DateDebutAnnee));
    if (std::trunc(s.DateFinAnnee) != std::trunc(d.DateFinAnnee))
        ajouter("FicRapportFusionDateFin", DateToStr(d.DateFinAnnee));
    // The range test protects the index into the day names, so a first day outside 1 to 7 is not
    // listed.
    if (s.PremierJour != d.PremierJour && d.PremierJour >= 1 && d.PremierJour <= 7)
        ajouter("FicRapportFusionPremierJour", FormatSettings().LongDayNames[size_t(d.PremierJour - 1)]);
    // The comparison is on the texts, so order matters: if all seven days are worked, a different
    // first day alone makes the two lists differ.
    const std::string ouvresSource = frf::JoursOuvres(s), ouvres = frf::JoursOuvres(d);
    if (ouvresSource != ouvres)
        ajouter("FicRapportFusionJoursOuvres", ouvres);

    auto* titre = new QLabel(TexteTraduit("FicRapportFusionModifsEffectuees"), PanelModifications);
    QFont gras = titre->font();
    gras.setBold(true);
    titre->setFont(gras);
    titre->move(0, 0);
    // Lines start under the title and advance by 20. Two changes give a panel 60 high; with none,
    // the "Aucune" label takes one line and the height is 40.
    int32_t y = 20;
    for (const auto& [cle, valeur] : Modifications) {
        auto* libelle = new QLabel(TexteTraduit(cle), PanelModifications);
        libelle->setGeometry(10, y, 190, 18);
        auto* texte = new QLabel(QString::fromStdString(valeur), PanelModifications);
        texte->setGeometry(200, y, 260, 18);
        // Replaces the size given just above with that of the text, and Disposer then measures the
        // result through childrenRect.
        texte->adjustSize();
        y += 20;
    }
    LabelAucune = new QLabel(TexteTraduit("FicRapportFusionAucune"), PanelModifications);
    LabelAucune->setGeometry(10, y, 300, 18);
    LabelAucune->setVisible(Modifications.empty());
    if (Modifications.empty())
        y += 20;
    PanelModifications->resize(470, y);
}

// To be called once the operation is done and before the report is shown. It can run again:
// setItem hands each cell to the table, which deletes the one it replaces.
void TFicheRapportFusion::Preparer()
{
    {
        BaseCouranteGuard courante(FDestination);
        const auto apres = CompterDonneesRapportFusion();
        for (int32_t i = 0; i < NombreLignesRapportFusion; ++i)
            FLignes[size_t(i)].DestApres = apres[size_t(i)];
    }
    const QColor rouge(Qt::red);
    for (int32_t i = 0; i < NombreLignesRapportFusion; ++i) {
        const TLigneRapportFusion& l = FLignes[size_t(i)];
        auto cellule = [&](int32_t colonne, const QString& texte, bool aDroite) {
            auto* item = new QTableWidgetItem(texte);
            item->setTextAlignment(Qt::AlignVCenter | (aDroite ? Qt::AlignRight : Qt::AlignLeft));
            ListeDonnees->setItem(i, colonne, item);
            return item;
        };
        cellule(0, QString::fromStdString(l.Libelle), false);
        // The running index absorbs the missing column: a merge fills before, source, after in 1,
        // 2, 3, a conversion source and after in 1 and 2.
        int32_t colonne = 1;
        if (!FConversion)
            cellule(colonne++, QString::number(l.DestAvant), true);
        cellule(colonne++, QString::number(l.Source), true);
        QTableWidgetItem* apres = cellule(colonne, QString::number(l.DestApres), true);
        // The reference depends on the operation. A conversion is compared with its source, so red
        // marks a figure that was not carried over as is; a merge is compared with the earlier
        // state, so 120 becoming 135 is red.
        const bool different = FConversion ? l.DestApres != l.Source : l.DestApres != l.DestAvant;
        if (different)
            apres->setForeground(rouge);
    }
    Disposer();
}

// Stacks the visible parts from top to bottom, then fits the window around them. It tests
// isHidden, not isVisible, because the form is not on screen yet when Preparer calls it and
// isVisible would be false for every child.
void TFicheRapportFusion::Disposer()
{
    const int32_t gauche = 5, ecart = 10;
    int32_t largeurListe = 2;
    for (int32_t c = 0; c < ListeDonnees->columnCount(); ++c)
        largeurListe += ListeDonnees->columnWidth(c);
    int32_t hauteurListe = ListeDonnees->horizontalHeader()->height() + 2;
    for (int32_t i = 0; i < NombreLignesRapportFusion; ++i)
        if (!ListeDonnees->isRowHidden(i))
            hauteurListe += ListeDonnees->rowHeight(i);
    int32_t largeur = largeurListe;
    // A long message may widen the window, but by no more than a tenth of the list's width: for a
    // merge, 442 pixels allow up to 486.
    for (QLabel* l : {LabelCoursNonImportes, LabelRelationSallesNonImportees})
        if (!l->isHidden())
            largeur = std::max(largeur, std::min(l->sizeHint().width(), int32_t(largeurListe * 1.1)));
    if (!PanelModifications->isHidden())
        largeur = std::max(largeur, PanelModifications->childrenRect().right() + 1);
    int32_t y = ecart;
    for (QWidget* w : std::initializer_list<QWidget*>{LabelPremiereLigne, LabelSecondeLigne, LabelNomDestination}) {
        if (w->isHidden())
            continue;
        w->setGeometry(gauche, y, largeur, 18);
        y += 18 + 4;
    }
    // The last title line already left a gap of 4, so this brings it to the usual 10.
    y += ecart - 4;
    if (!PanelModifications->isHidden()) {
        PanelModifications->move(gauche, y);
        y += PanelModifications->height() + ecart;
    }
    ListeDonnees->setGeometry(gauche, y, largeurListe, hauteurListe);
    y += hauteurListe + ecart;
    for (QLabel* l : {LabelCoursNonImportes, LabelRelationSallesNonImportees}) {
        if (l->isHidden())
            continue;
        l->setGeometry(gauche, y, largeur, 18);
        y += 18 + ecart;
    }
    // Aligned on the right edge of the content, which may be wider than the table.
    BtnFermer->setGeometry(gauche + largeur - 120, y, 120, 26);
    y += 26 + ecart;
    SetClientWidth(largeur + 2 * gauche);
    SetClientHeight(y);
}

// Null until a report is created and again after its release. The slot keeps ownership, so callers
// must not delete the pointer or hold it across either event.
TFicheRapportFusion* RapportFusion() { return frf::Fiche().get(); }

// Acts in phase 3 of a conversion or phase 1 of a merge, provided options exist. In other cases it
// returns without touching a report already held.
void CreerRapportFusion(TypeTransfertBases& transfert)
{
    const TOptionsFusion* options = OptionsFusion(transfert);
    const bool conversion = transfert.PhaseDemandee == GenreConversion && transfert.PhaseCourante == 3;
    const bool fusion = transfert.PhaseDemandee == GenreFusion && transfert.PhaseCourante == 1;
    if (options == nullptr || (!conversion && !fusion))
        return;
    // The new report is fully built before the assignment destroys the previous one.
    frf::Fiche() =
        CreerFicheHabillee<TFicheRapportFusion>(*options, transfert.Destination, transfert.Source, conversion);
}

// Does nothing without a report; otherwise it recounts the destination and blocks until the window
// is closed.
void AfficherRapportFusion()
{
    TFicheRapportFusion* fiche = RapportFusion();
    if (fiche == nullptr)
        return;
    fiche->Preparer();
    fiche->exec();
}

void LibererRapportFusion() { frf::Fiche().reset(); }
