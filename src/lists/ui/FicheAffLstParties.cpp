/*
 * Shows the parts and groups of one student and lets the user change the parts. Each refresh
 * starts in Actualiser: it hides the lists and messages, finds the selected student, fills FLignes
 * and FGroupes from the data tables, shows what applies and ends with the layout. The draw
 * callbacks and the selection handler find their data by row number in those two vectors, so a
 * vector and its list's row count must change together. A change of parts, through the chooser or
 * by deletion of a row, writes the relations first, then refreshes the list it came from and
 * finally this display. Consultation mode is tested at construction, where it fixes the list's
 * options, and again in the handlers that write.
 */
#include "lists/ui/FicheAffLstParties.h"

#include "lists/ui/FicPiecesFenetres.h"
#include "lists/ElevesEtLiens.h"
#include "lists/LignesSelection.h"
#include "lists/WinAffEleve.h"
#include "lists/WinColon.h"
#include "lists/ui/FicLstSelectionEleves.h"
#include "lists/ui/FicSelec.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/containers/ScalairesTableaux.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Eleves.h"
#include "model/records/Groupes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsRessourceEleve.h"

#include <QtCore/QPointer>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <array>
#include <set>
#include <tuple>
#include <utility>

namespace fiche_aff_lst_parties {

// Both variables are handed by address to the base class in the constructor. The QPointer turns
// null by itself when the form is destroyed, so FicheAffLstParties() can't return a dangling
// pointer.
QPointer<TFormAffichageVOK> Instance;
bool Active = false;

// The first two are list kinds, given to InfosGenre or compared with GenreCourant;
// ContexteDonneesLp is compared with the column context.
constexpr uint8_t GenreElevesLp = 4, GenreClassesLp = 3, ContexteDonneesLp = 3;
// The kind under which a part is stored in a student relation, also the kind that marks part rows
// in the chooser's table.
constexpr uint8_t GenrePartieLp = 3;
// Choose the set of column definitions searched for a title, and in TitreColonneLp also the
// fallback text.
constexpr uint8_t ListeClassesLp = 8, ListeGroupesLp = 6;
// The one partition colour that gives a part a fuchsia square; a part of a partition with another
// colour gets a lime one.
constexpr TColor PalettePartiesLp = 0xFFFF80;
// Wanted widths in pixels, indexed by the width step minus one: step 1 gives 150, step 2 gives
// 200, steps 3 to 7 give 250.
constexpr std::array<int32_t, 7> LargeursLp = {150, 200, 250, 250, 250, 250, 250};

bool ConsultationLp() { return cadre::ModeConsultation(); }

// The cut names are used for sorting only; the cells read the full name again when drawn. In UTF-8
// an accented letter such as é takes two bytes, yet it counts as one unit here.
std::string Couper40(std::string texte)
{
    // 40 characters, not bytes: a name is never cut inside a letter.
    const std::u16string large = QString::fromStdString(texte).toStdU16String();
    if (large.size() > 40)
        texte = QString::fromStdU16String(large.substr(0, 40)).toStdString();
    return texte;
}

// The student whose parts are shown: the first selected of the student list, 0 when no row is selected.
uint32_t EleveAffiche()
{
    // When the student list has a widget, its own count of selected rows decides whether anything
    // is selected; the stored selection is consulted for that only when there is no widget.
    const TypeInfosListe& infos = InfosGenre(GenreElevesLp);
    TQxSkinListe* liste = infos.Affichage ? infos.Affichage->Liste() : nullptr;
    if (liste != nullptr ? liste->NombreLignesSelectionnees() == 0 : infos.Selection.Nombre == 0)
        return 0;
    // The current student of the lists takes precedence over the first stored element.
    if (const uint32_t courant = EleveCourantDesListes())
        return courant;
    // The stored selection may hold a number whose student no longer exists, hence the check
    // before it is returned.
    return infos.Selection.Nombre > 0 && EleveExiste(infos.Selection.Elements[0]) ? infos.Selection.Elements[0] : 0;
}

// Writes the long title when it fits and the short one otherwise. With a cell 175 pixels wide, a
// long title of up to 167 pixels is kept, 8 being left as margin.
void TitreColonneLp(QPainter& p, uint8_t genreListe, const std::string& colonne, const QRect& rect)
{
    QString court, longue;
    // A successful search leaves the definition found in TableColonnes(), so the titles are read
    // at once, before another search can replace it.
    if (ChercherDefinitionColonne(ContexteCourantColonnes(), genreListe, colonne)) {
        const TDefinitionColonne& d = *TableColonnes();
        court = QString::fromStdString(TitreCourtColonne(d));
        longue = QString::fromStdString(TitreLongColonne(d));
    }
    // Reached with no definition or an empty long title. Both forms then get the same text, so the
    // width test below no longer matters.
    if (longue.isEmpty())
        longue = court = TexteTraduit(genreListe == ListeClassesLp ? "FicAffLstPartiesTitreParties"
                                                                   : "FicAffLstPartiesTitreGroupes");
    const bool tient = QFontMetrics(p.font()).horizontalAdvance(longue) <= rect.width() - 8;
    EcrireTexteCellule(p, rect, 2, 2, tient ? longue : court, DT_CENTER | DT_SINGLELINE);
}

} // namespace fiche_aff_lst_parties
namespace flp2 = fiche_aff_lst_parties;

bool FicheAffLstPartiesActive() { return flp2::Active; }

// Null also when the open instance is of another class, since qobject_cast checks the type.
TFicheAffLstParties* FicheAffLstParties() { return qobject_cast<TFicheAffLstParties*>(flp2::Instance.data()); }

TFicheAffLstParties::TFicheAffLstParties(QWidget* parent)
    : TFicheAffichagePanneau(&flp2::Instance, &flp2::Active, QStringLiteral("PanelPartie"), parent)
{
    FPanelNomEleve = new TQxSkinPanelTitre(FPanneau);
    FPanelNomEleve->setObjectName(QStringLiteral("PanelNomEleve"));
    FLabelCommentaire = new QLabel(FPanneau);
    FLabelCommentaire->setObjectName(QStringLiteral("LabelCommentaire"));
    FLabelCommentaire->setWordWrap(true);
    FPanelTitrePartie = TitreNomme(FPanneau, QStringLiteral("PanelTitrePartie"), "FicAffLstPartiesTitreParties");
    FPanelTitreGroupe = TitreNomme(FPanneau, QStringLiteral("PanelTitreGroupe"), "FicAffLstPartiesTitreGroupes");

    FPanelListePartie = PanneauNomme(FPanneau, QStringLiteral("PanelListePartie"));
    FLabelCommentairePartie = new QLabel(FPanelListePartie);
    FLabelCommentairePartie->setObjectName(QStringLiteral("LabelCommentairePartie"));
    FLabelCommentairePartie->setWordWrap(true);
    FListePartie = ListeNommee(FPanelListePartie, QStringLiteral("ListePartie"));
    FPanelListeGroupe = PanneauNomme(FPanneau, QStringLiteral("PanelListeGroupe"));
    FLabelCommentaireGroupe = new QLabel(FPanelListeGroupe);
    FLabelCommentaireGroupe->setObjectName(QStringLiteral("LabelCommentaireGroupe"));
    FLabelCommentaireGroupe->setWordWrap(true);
    FListeGroupe = ListeNommee(FPanelListeGroupe, QStringLiteral("ListeGroupe"));

    // The parts: one column, its creation row opening the parts chooser; deletion of a part row only.
    const bool consultation = flp2::ConsultationLp();
    // Row 0 is the title and, outside consultation, row 1 is the creation row. Both are fixed
    // rows, which is why the data rows start at FixedRows() and not at a constant.
    TVokStringList& lp = *FListePartie->Liste();
    lp.SetVokOptions(consultation ? TVokOptions(0) : TVokOptions(AvecCreation | AvecSuppression | AvecModification));
    lp.SetFixedCols(0);
    lp.SetRowCount(consultation ? 1 : 2);
    lp.SetFixedRows(consultation ? 1 : 2);
    FListePartie->SetScrollBars(TScrollStyle::ssVertical);
    FListePartie->AjouterColonne(
        "ColClasseNom", 175,
        [this](TVokStringList* l, int32_t, int32_t, QRect& rect, TListVokDrawState) {
            DessinerTitre(l, flp2::ListeClassesLp, "ColClasseNom", rect);
        },
        [this](TVokStringList* l, int32_t, int32_t, QRect& rect, TListVokDrawState) { DessinerCreation(l, rect); },
        [this](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) { DessinerPartie(l, ligne, rect); },
        [this](TVokStringList* l, int32_t, int32_t ligne, TypeToucheDeValidation&, bool& continuer) {
            continuer = false; // the chooser does it all at once
            // The creation row is the last fixed row, row 1 when there are two. The option is
            // tested too because in consultation the last fixed row is the title.
            if ((l->VokOptions() & AvecCreation) != 0 && ligne == l->FixedRows() - 1)
                ChangerPartiesEleve();
        },
        "");
    FListePartie->SurSelection = [this](QObject*) { ListePartieSurSelection(); };
    FListePartie->SurRequeteCreation = [](QObject*, TListCoord) { return !flp2::ConsultationLp(); };
    // A part is not edited in its cell; changes go through the creation row or a deletion.
    FListePartie->SurRequeteModification = [](QObject*, TListCoord) { return false; };
    // Sorting does nothing on purpose of order: the rows must stay as ListerParties sorted them,
    // because a row number is used directly as an index into FLignes.
    FListePartie->SurTrierColonnes = [](QObject*, TypeTrisChanges) {};
    if (!consultation) {
        // The selected part is 0 on a heading, so a partition row can't be deleted. The mode is
        // asked again at each request, not taken from the value read at construction.
        FListePartie->SurRequeteSuppression = [this](QObject*, TListCoord) {
            return FPartieSelectionnee != 0 && !flp2::ConsultationLp();
        };
        FListePartie->SurSuppression = [this](QObject*) { ListePartieSurSuppression(); };
        FListePartie->SurAccederInfoFantome = [this](QObject*, int32_t, int32_t) {
            return FPartieSelectionnee != 0 ? NomPartie(FPartieSelectionnee, 0) : std::string();
        };
    }

    // The groups: read only.
    TVokStringList& lg = *FListeGroupe->Liste();
    lg.SetVokOptions(0);
    lg.SetFixedCols(0);
    lg.SetFixedRows(1);
    FListeGroupe->SetScrollBars(TScrollStyle::ssVertical);
    FListeGroupe->AjouterColonne(
        "ColGroupeNom", 175,
        [this](TVokStringList* l, int32_t, int32_t, QRect& rect, TListVokDrawState) {
            DessinerTitre(l, flp2::ListeGroupesLp, "ColGroupeNom", rect);
        },
        nullptr,
        [this](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState etat) {
            DessinerGroupe(l, ligne, rect, (etat & gdSelected) != 0);
        },
        nullptr, "");
    // The selection is dropped as soon as it is made, which keeps this list for display only.
    FListeGroupe->SurSelection = [this](QObject*) { FListeGroupe->ViderSelection(); };
    FPanneau->OnPreResize = [this](QObject*) { PanelPartiePreResize(); };
    // Comes last because it hides, fills and lays out the widgets created above. Inside a
    // constructor the call reaches this class's own version, even if a class derived from it
    // overrides the method.
    Actualiser(0);
}

// ---- Display operations

void TFicheAffLstParties::Sortir()
{
    // The rows and the selected part are forgotten before the base class leaves the display, so
    // the accessors give empty results afterwards.
    FLignes.clear();
    FGroupes.clear();
    FPartieSelectionnee = 0;
    TFicheAffichagePanneau::Sortir();
}

// Rebuilds the whole display and ignores its argument. It ends in one of three states: no student,
// with a prompt in the banner; a student without a class, with one message; or the two lists, each
// replaced by its own message when there is nothing to show. Each exit calls the layout.
void TFicheAffLstParties::Actualiser(int32_t)
{
    // Everything but the name banner is hidden first, so that each case below has only to show
    // what it needs and nothing remains from the previous student.
    for (QWidget* w : std::initializer_list<QWidget*>{FPanelTitrePartie, FPanelTitreGroupe, FPanelListePartie,
                                                      FPanelListeGroupe, FListePartie, FListeGroupe, FLabelCommentaire,
                                                      FLabelCommentairePartie, FLabelCommentaireGroupe})
        w->hide();
    FLignes.clear();
    FGroupes.clear();
    FPartieSelectionnee = 0;
    FEleve = flp2::EleveAffiche();
    TEleve* e = cadre::Article<TEleve>(TableEleve);
    // A number whose record can't be read is treated like no selection, and FEleve goes back to 0
    // so that the change handlers refuse to act.
    if (FEleve == 0 || e == nullptr || !XiLireArticle(e, FEleve)) {
        FEleve = 0;
        FPanelNomEleve->SetCaption(TexteTraduit("FicAffLstPartiesSelectionnerEleve"));
        PanelPartiePreResize();
        return;
    }
    // This call is given no student number, so it must stay after the read of the student's
    // record.
    FPanelNomEleve->SetCaption(QString::fromStdString(NomAffichageEleveCourant()));
    const uint32_t classe = ClasseDeEleve(FEleve);
    if (classe == 0) {
        FLabelCommentaire->setText(TexteTraduit("FicAffLstPartiesEleveDansAucuneClasse"));
        FLabelCommentaire->show();
        PanelPartiePreResize();
        return;
    }
    FPanelTitrePartie->show();
    FPanelListePartie->show();
    // The test is on the class, not on the student. A student who is in none of the parts still
    // gets the list, with zero data rows, because its creation row is the way to choose some.
    if (NombrePartiesDeLaClasse(classe) > 0) {
        ListerParties(FEleve);
        FListePartie->show();
        FListePartie->InitialiserLignes(static_cast<int32_t>(FLignes.size()), 0, 0);
        FListePartie->ViderSelection();
    } else {
        FLabelCommentairePartie->setText(TexteTraduit("FicAffLstPartiesPasDeParties"));
        FLabelCommentairePartie->show();
    }
    // Done even when the class has no parts, since a group can also contain the student through
    // the whole class.
    ListerGroupes(FEleve);
    FPanelTitreGroupe->show();
    FPanelListeGroupe->show();
    if (!FGroupes.empty()) {
        FListeGroupe->show();
        FListeGroupe->InitialiserLignes(static_cast<int32_t>(FGroupes.size()), 0, 0);
        FListeGroupe->ViderSelection();
    } else {
        FLabelCommentaireGroupe->setText(TexteTraduit("FicAffLstPartiesPasDeGroupe"));
        FLabelCommentaireGroupe->show();
    }
    PanelPartiePreResize();
}

// Adds a row for each part of the student and one heading for each partition met, then sorts them.
// Actualiser has emptied FLignes beforehand; this method only appends.
void TFicheAffLstParties::ListerParties(uint32_t eleve)
{
    void* partitions = cadre::Handle(TablePartition);
    // The kind is in the key because a part and a partition can have the same number. Two parts of
    // one partition ask for its heading twice, and the second is dropped.
    std::set<std::pair<uint8_t, uint32_t>> vus;
    const auto ajouter = [&](TLignePartieEleve ligne) {
        if (vus.emplace(ligne.Genre, ligne.Reference).second)
            FLignes.push_back(std::move(ligne));
    };
    std::vector<uint32_t> parties;
    {
        // The part numbers are collected first and looked up only after this walk has ended, so
        // the lookups below can't disturb it. The guard lives in this block for the same reason.
        void* h = cadre::Handle(TablePartieDeClasse);
        XiPositionGuard garde(h);
        ParcourirPartiesDeEleve(eleve, [&] {
            parties.push_back(XiNumeroCourant(h));
            return false;
        });
    }
    XiPositionGuard garde(partitions);
    for (uint32_t partie : parties) {
        const uint32_t partition = PartitionDePartie(partie);
        // Stays "0" when the partition can't be read, which sorts its rows before those at
        // position 1.
        std::string position = "0";
        if (partitions != nullptr && XiLireArticle(partitions, partition))
            position = std::to_string(XiPositionCourante(partitions, 3));
        // Part and heading must get the same first key, or the sort would separate them. For a
        // partition at position 2 with a part "A", the keys are ("2", "A") and ("2", " "): pushed
        // in this order, they come out with the heading on top.
        ajouter({position, flp2::Couper40(NomPartie(partie, 0)), partie, 0});
        ajouter({position, " ", partition, 1});
    }
    // The order of the texts, the case ignored: position 10 between 1 and 2, each heading first.
    std::stable_sort(FLignes.begin(), FLignes.end(), [](const TLignePartieEleve& a, const TLignePartieEleve& b) {
        if (const int32_t c = ComparerChainesSansCasse(a.Cle1, b.Cle1); c != 0)
            return c < 0;
        return ComparerChainesSansCasse(a.Cle2, b.Cle2) < 0;
    });
}

// Fills FGroupes in name order. The list from the model is initialised and released by hand, so
// its numbers are copied into noms before the release.
void TFicheAffLstParties::ListerGroupes(uint32_t eleve)
{
    TListeCardinaux groupes;
    InitialiserListeCardinaux(groupes);
    ListerGroupesDeEleve(eleve, groupes);
    std::vector<std::pair<std::string, uint32_t>> noms;
    for (uint32_t i = 0; i < groupes.Nombre; ++i)
        noms.emplace_back(flp2::Couper40(groupes::NomGroupe(groupes.Elements[i])), groupes.Elements[i]);
    LibererListeCardinaux(groupes);
    // Stable, so groups whose cut names differ only in case keep the order in which they were
    // listed.
    std::stable_sort(noms.begin(), noms.end(),
                     [](const auto& a, const auto& b) { return ComparerChainesSansCasse(a.first, b.first) < 0; });
    for (const auto& n : noms)
        FGroupes.push_back(n.second);
}

// ---- Selection and changes

void TFicheAffLstParties::ListePartieSurSelection()
{
    // Turns the selected row into a part number and allows deletion only while there is one. Rows
    // count from 1 here, without the fixed rows: with a heading and two parts, row 2 gives
    // FLignes[1], the first part, while row 1 is the heading and gives 0.
    TVokStringList& l = *FListePartie->Liste();
    FPartieSelectionnee = 0;
    if (FListePartie->NombreLignesSelectionnees() > 0) {
        const size_t r = size_t(FListePartie->LigneSelectionnee(1));
        // A negative row becomes a huge size_t and fails the upper bound, so one unsigned test
        // covers both ends.
        if (r >= 1 && r <= FLignes.size() && FLignes[r - 1].Genre == 0)
            FPartieSelectionnee = FLignes[r - 1].Reference;
    }
    if (FPartieSelectionnee != 0 && !flp2::ConsultationLp())
        l.SetVokOptions(l.VokOptions() | AvecSuppression);
    else
        l.SetVokOptions(l.VokOptions() & static_cast<TVokOptions>(~AvecSuppression));
}

void TFicheAffLstParties::ListePartieSurSuppression()
{
    if (FPartieSelectionnee == 0 || FEleve == 0 || flp2::ConsultationLp())
        return;
    // When the student has not been taken out of the part, nothing has changed and the display
    // keeps its selection.
    if (!SupprimerEleveDeLaPartie(FEleve, FPartieSelectionnee))
        return;
    // The student list is refreshed before this display, which takes its student from that list's
    // selection.
    InfosGenre(flp2::GenreElevesLp).Affichage->Actualiser(false);
    Actualiser(0);
}

// Applies only the differences between the chooser's ticks and the stored relations. If the
// student is in A and the user unticks A and ticks B, A is removed and then B is added; a part
// whose tick matches its relation is not written.
void TFicheAffLstParties::ChangerPartiesEleve()
{
    if (flp2::ConsultationLp() || FEleve == 0 || ClasseDeEleve(FEleve) == 0)
        return;
    // Copied so that the choice goes to the student for whom the chooser was opened, even if a
    // refresh changes FEleve in the meantime.
    const uint32_t eleve = FEleve;
    if (!ChoisirPartiesEleve(eleve, FListePartie))
        return;
    // The ticks are copied out of the selection table before any relation is written, so the
    // writes don't run inside the walk. Partition rows carry no choice and are skipped.
    std::vector<std::pair<uint32_t, bool>> choix;
    ParcourirLignesSelection([&] {
        const LigneSelection& r = *TableLignesSelection();
        if (r.EstPartition == 0 && r.Genre == flp2::GenrePartieLp)
            choix.emplace_back(r.Article, r.Marque != 0);
        return 0;
    });
    bool change = false;
    // The parts left first: a part taken in their place is then not refused for them.
    for (const auto& [partie, cochee] : choix)
        if (!cochee && ChercherRelationRessourceEleve(flp2::GenrePartieLp, partie, eleve) &&
            SupprimerRelationRessourceEleve(flp2::GenrePartieLp, partie, eleve, GestionElevesActive()))
            change = true;
    for (const auto& [partie, cochee] : choix)
        if (cochee && !ChercherRelationRessourceEleve(flp2::GenrePartieLp, partie, eleve) &&
            AffecterEleveARessource(partie, eleve, flp2::GenrePartieLp, true))
            change = true;
    // A removal or an assignment that fails leaves the flag alone, so the base is marked only when
    // at least one write succeeded.
    if (change)
        MarquerBaseModifiee();
    // The current list is refreshed once the chooser has been accepted, even if nothing changed;
    // kind 0 means there is no list to refresh.
    if (const uint8_t genre = GenreCourant())
        InfosGenre(genre).Affichage->Actualiser(true);
    Actualiser(0);
}

// ---- Cells

void TFicheAffLstParties::DessinerTitre(TVokStringList* liste, uint8_t genreListe, const std::string& colonne, QRect& rect)
{
    // The restore below matches the state saved by PinceauGras; with a null painter there is
    // nothing to restore.
    QPainter* p = PinceauGras(liste);
    if (p == nullptr)
        return;
    flp2::TitreColonneLp(*p, genreListe, colonne, rect);
    p->restore();
}

void TFicheAffLstParties::DessinerCreation(TVokStringList* liste, QRect& rect)
{
    QPainter* p = liste->Canvas();
    if (p == nullptr || flp2::ConsultationLp())
        return;
    EcrireLibelleCreation(*p, rect, 2, TexteTraduit("WinAffRessourceModifier"));
}

// Here the row is a grid row that includes the fixed ones: with two of them, grid row 2 is
// FLignes[0]. The bounds test covers a repaint that asks for a row the vector no longer has.
void TFicheAffLstParties::DessinerPartie(TVokStringList* liste, int32_t ligne, QRect& rect)
{
    QPainter* p = liste->Canvas();
    const int32_t r = ligne - liste->FixedRows();
    if (p == nullptr || r < 0 || size_t(r) >= FLignes.size())
        return;
    const TLignePartieEleve& l = FLignes[size_t(r)];
    p->save();
    QFont police = p->font();
    if (l.Genre == 1) {
        p->fillRect(rect, QCouleur(0x808080));
        police.setBold(true);
        p->setFont(police);
        p->setPen(Qt::white);
        EcrireTexteCellule(*p, rect, 3, 2, QString::fromStdString(NomPartition(l.Reference)), DT_LEFT | DT_SINGLELINE);
    } else {
        police.setItalic(true);
        p->setFont(police);
        // Only the drawn name changes form; the sort key was built with form 0 in both cases.
        const int32_t forme = ContexteCourantColonnes() == flp2::ContexteDonneesLp && GenreCourant() == flp2::GenreClassesLp ? 0 : 2;
        EcrireTexteCellule(*p, rect, 2, 2, QString::fromStdString("      " + NomPartie(l.Reference, forme)),
                           DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS);
        const bool fuchsia = CouleurPartiesPartition(PartitionDePartie(l.Reference)) == flp2::PalettePartiesLp;
        // The six blanks before the name leave room for this square, 5 pixels wide and 7 high,
        // starting 10 pixels from the cell's left edge.
        p->fillRect(QRect(rect.left() + 10, rect.top() + 5, 5, 7), QCouleur(fuchsia ? clFuchsia : clLime));
    }
    p->restore();
}

void TFicheAffLstParties::DessinerGroupe(TVokStringList* liste, int32_t ligne, QRect& rect, bool selectionnee)
{
    QPainter* p = liste->Canvas();
    const int32_t r = ligne - liste->FixedRows();
    if (p == nullptr || r < 0 || size_t(r) >= FGroupes.size())
        return;
    p->save();
    QFont police = p->font();
    police.setBold(true);
    p->setFont(police);
    // The background is repainted only outside consultation and on an unselected row; otherwise
    // the cell keeps the one already there.
    if (!flp2::ConsultationLp() && !selectionnee)
        p->fillRect(rect, QCouleur(TQxSkinListe::CouleurFondListe(liste)));
    EcrireTexteCellule(*p, rect, 3, 2, QString::fromStdString("  " + groupes::NomGroupe(FGroupes[size_t(r)])),
                       DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS);
    p->restore();
}

// ---- Sizes and layout

void TFicheAffLstParties::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t&)
{
    // The sizes are kept before the width is worked out. The height is left as the caller set it.
    FTailles = tailles;
    const int32_t classe = tailles.EtapeLargeur;
    // A step outside 1 to 7 gives 0, so the display then asks for no width. Otherwise the offered
    // width is the ceiling: step 2 wants 200, but gets 180 if only 180 is offered.
    const int32_t voulue = classe >= 1 && classe <= 7 ? flp2::LargeursLp[size_t(classe - 1)] : 0;
    largeur = std::min(largeur, voulue);
}

// Stacks the name banner, the parts title and list, and the groups title and list, with equal
// heights for the two lists. It also places the hidden widgets, so showing one later needs no
// other computation.
void TFicheAffLstParties::PanelPartiePreResize()
{
    const int32_t largeur = FPanneau->width();
    const int32_t banniere = std::max(FPanelNomEleve->sizeHint().height(), 22);
    FPanelNomEleve->setGeometry(0, 0, largeur, banniere);
    // Three banners and four gaps of 6 are taken off, and the rest is halved. With a height of 490
    // and banners of 22, each list gets (490 - 66 - 24) / 2 = 200, and the last one ends exactly
    // at 490. A panel too low gives 0, not a negative height.
    const int32_t hauteurListe = std::max(0, (FPanneau->height() - 3 * banniere - 24) / 2);
    int32_t haut = banniere + 6;
    FPanelTitrePartie->setGeometry(0, haut, largeur, banniere);
    haut += banniere + 6;
    FPanelListePartie->setGeometry(0, haut, largeur, hauteurListe);
    haut += hauteurListe + 6;
    FPanelTitreGroupe->setGeometry(0, haut, largeur, banniere);
    haut += banniere + 6;
    FPanelListeGroupe->setGeometry(0, haut, largeur, hauteurListe);
    for (auto [panel, liste, label, colonne] :
         {std::tuple{FPanelListePartie, FListePartie, FLabelCommentairePartie, "ColClasseNom"},
          std::tuple{FPanelListeGroupe, FListeGroupe, FLabelCommentaireGroupe, "ColGroupeNom"}}) {
        const int32_t b = panel->BorderWidth();
        liste->setGeometry(b, b, std::max(0, panel->width() - 2 * b), std::max(0, panel->height() - 2 * b));
        // Must follow setGeometry, because the width available to the column depends on the list's
        // new size. The column never gets less than 20 pixels.
        liste->AffecterLargeurColonneNommee(colonne, std::max(20, liste->LargeurDisponibleColonneNommee(colonne)));
        // The message wraps, so its height depends on the width. It is centred in the panel and
        // limited to the panel's height.
        const int32_t h = std::min(panel->height(), label->heightForWidth(std::max(1, panel->width() - 4)));
        label->setGeometry(2, (panel->height() - h) / 2, std::max(0, panel->width() - 4), std::max(h, 0));
    }
    // This message concerns the student as a whole, so it is centred in the full panel, over the
    // area of the two lists, which are hidden when it shows.
    const int32_t h = FLabelCommentaire->heightForWidth(std::max(1, largeur - 10));
    FLabelCommentaire->setGeometry(5, (FPanneau->height() - h) / 2, std::max(0, largeur - 10), std::max(h, 0));
}

void InscrireFicheAffLstParties()
{
    // Only a factory is registered under the class name; no form is built until that factory is
    // called.
    flp2::Active = false;
    InscrireClasseAffichage("TFicheAffLstParties", [] { return std::make_unique<TFicheAffLstParties>(); });
}
