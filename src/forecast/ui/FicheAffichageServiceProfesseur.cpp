/*
 * Adds to the shared services list a one-row strip of totals and a combo box laid over the title
 * of the weighting column. Both lists receive the same column names, and each change of width is
 * carried to both so that the totals stay under their columns. Whether the TRMD column exists is
 * settled at construction in the shared settings, before the columns are defined, and cleared at
 * destruction. The combo's choice also goes into those settings, and a repaint is enough to show
 * it because the texts are asked for while painting.
 */
#include "forecast/ui/FicheAffichageServiceProfesseur.h"

#include "forecast/displays/WinAffService.h"
#include "forecast/structures/WinRelationDisciplineStructurePRV.h"
#include "forecast/services/WinServi.h"
#include "forecast/structures/WinStructureClassePrev.h"
#include "forecast/ui/FicheAffichagePrevision.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "datafile/CadreTables.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/WinElargissementColonne.h"
#include "model/records/Disciplines.h"

#include <QtCore/QPointer>
#include <QtGui/QPainter>

#include <algorithm>
#include <array>

namespace fiche_affichage_service_professeur {

QPointer<TFormAffichageVOK> Instance;

constexpr const char* ColonneTRMD = "17";
// Repeats the name "10" of the table below. If the two differed, the column would not be found and
// PlacerChoixPonderation would hide the combo.
constexpr const char* ColonnePonderation = "10";

// The numbers are names, not positions: 6, 14 and 15 do not occur, so "16" is the thirteenth
// column. The last key names the total drawn in the strip, null where there is none. These widths
// are only the first ones, since DimensionnerColonnes replaces them.
constexpr std::array<TColonneDeclareeService, 14> Colonnes = {{
    {"1", 75, "FicAffServiceProfesseurDisciplineRattachement", "FicAffServiceProfesseurDisciplines", true, nullptr},
    {"2", 75, "FicAffServiceProfesseurNomDuProfesseur", "FicAffServiceProfesseurProfesseur", true, nullptr},
    {"3", 75, "FicAffServiceProfesseurNomDeLaMatiere", "FicAffServiceProfesseurMatiere", true, nullptr},
    {"4", 75, "FicAffServiceProfesseurNomDeLaClasse", "FicAffServiceProfesseurClasse", true, nullptr},
    {"5", 90, "FicAffServiceProfesseurModaliteDeCours", "FicAffServiceProfesseurMod", false, nullptr},
    {"7", 75, "FicAffServiceProfesseurAlternanceDuCours", "FicAffServiceProfesseurAlt", false, nullptr},
    {"8", 75, "FicAffServiceProfesseurApportDuProfesseur", "FicAffServiceProfesseurApport", false,
     "FicAffServiceProfesseurTotalDesApportsProf"},
    {"9", 75, "FicAffServiceProfesseurDureeEnseigneeAlter", "FicAffServiceProfesseurOcc", false,
     "FicAffServiceProfesseurTotalDureesEnseignees"},
    {"10", 75, "FicAffServiceProfesseurAfficheChoixPonderation", "FicAffServiceProfesseurPond", false,
     "FicAffServiceProfesseurCompteAlternance"},
    {"11", 75, "FicAffServiceProfesseurDureeCoursAlternance", "FicAffServiceProfesseurDureePon", false,
     "FicAffServiceProfesseurAlternanceEtPonderation"},
    {"12", 75, "FicAffServiceProfesseurActiviteHE", "FicAffServiceProfesseurAHE", false,
     "FicAffServiceProfesseurTotalAHE"},
    {"13", 75, "FicAffServiceProfesseurHeuresSupp", "FicAffServiceProfesseurHSAPlus", false,
     "FicAffServiceProfesseurTotalHSup"},
    {"16", 65, "FicAffServiceProfesseurHintBesoinsReels", "FicAffServiceProfesseurBesoinsReels", false,
     "FicAffServiceProfesseurTotalBesoins"},
    {ColonneTRMD, 65, "FicAffServiceProfesseurHintBesoinsTRMD", "FicAffServiceProfesseurBesoinsTRMD", false,
     "FicAffServiceProfesseurTotalBesoinsTRMD"},
}};

// Widths by the display's size step 1 to 7.
int32_t LargeurColonne(const std::string& nom, uint8_t etape)
{
    // The last row serves the names in no group, here "8" to "13". At step 4, column "3" gets 96
    // and column "9" gets 58.
    return LargeurParEtape(nom, etape,
                           {{{"1"}, {50, 55, 65, 90, 117, 144, 211}},
                            {{"2", "3", "4"}, {55, 65, 80, 96, 121, 140, 219}},
                            {{"5"}, {35, 50, 50, 50, 50, 50, 50}},
                            {{"7"}, {30, 30, 35, 40, 45, 50, 55}},
                            {{"16", ColonneTRMD}, {65, 65, 65, 65, 65, 65, 65}}},
                           {40, 45, 55, 58, 58, 58, 58});
}

const char* CleTotal(const std::string& nom)
{
    for (const TColonneDeclareeService& c : Colonnes)
        if (nom == c.Nom)
            return c.Total;
    return nullptr;
}

// The text of the total with that key, worked out at each call. A null key must be tested first,
// as it cannot be compared with a string_view; it gives an empty text, as does a key found in no
// total.
std::string TexteTotal(const char* cle)
{
    if (cle != nullptr)
        for (const AffService::TTotalService& t : AffService::TotauxDesServices())
            if (std::string_view(t.Cle) == cle)
                return t.Texte();
    return {};
}

constexpr int32_t HauteurBanniere = 25;
constexpr int32_t HauteurTotaux = 40;

} // namespace fiche_affichage_service_professeur
namespace fasp = fiche_affichage_service_professeur;

bool AvecBesoinsTRMD()
{
    const uint32_t sansNom = DisciplineSansNom();
    bool trouvee = false;
    // The calculation mode decides which table is searched: the structure by forecast classes
    // here, the discipline posts below. A table without a handle means no TRMD column.
    if (ModeCalculStructure() == ModeCalculStructurePrev::ClassesPrev) {
        if (cadre::Handle(TableStructureClassePrev) == nullptr)
            return false;
        PourChaqueStructure(0, [&] {
            const TStructureClassePrev* s = ArticleStructureClassePrev();
            // Each record overwrites the answer, so the search relies on the walk ending as soon
            // as the callback returns true. Otherwise the last record alone would decide.
            trouvee = s != nullptr && s->Discipline != 0 && s->Discipline != sansNom;
            return trouvee;
        });
        return trouvee;
    }
    // Taken once and read again at each step: the walk changes the record found at this address.
    auto* postes = static_cast<const TRelationDisciplineStructurePRV*>(cadre::Handle(TableRelationDisciplineStructurePRV));
    if (postes == nullptr)
        return false;
    PourChaquePosteStructurePRV(0, [&] {
        trouvee = postes->Discipline != 0 && postes->Discipline != sansNom;
        return trouvee;
    });
    return trouvee;
}

TFicheAffichageServiceProfesseur::TFicheAffichageServiceProfesseur(QWidget* parent)
    : TFicheAffichageServices(AffichageServices::Professeur, 4, parent)
{
    setObjectName(QStringLiteral("FicheAffichageServiceProfesseur"));
    RemplacerInstance(fasp::Instance);
    // Set before any DefinirColonnes, which reads it to add or leave out column "17". It is worked
    // out only here, so a later change of the structures shows in the next display built.
    AffService::ReglagesAffService().AvecBesoinsTRMD = AvecBesoinsTRMD();
    // Two title rows, because the needs columns have a shared title above their own; the other
    // titles span both rows.
    ListeServices->Liste()->SetFixedRows(2);
    ListeServices->SetScrollBars(TScrollStyle::ssVertical);

    ListeTotaux = ListeTotauxPrevision(FPanneau, "ListeTotaux", ListeServices, {.HauteurLigne = 23}, 0,
                                       [this] { PlacerChoixPonderation(); });

    ComboPonderation = ControleNomme<TQxbsSkinComboBox>(FPanneau, "ComboPonderation");
    // The order of the two items matters: index 0 and index 1 are the very values stored in
    // ChoixAffichagePonderation.
    ComboPonderation->addItem(QString::fromStdString(TraduireCle("FicAffServiceProfesseurEcart")));
    ComboPonderation->addItem(QString::fromStdString(TraduireCle("FicAffServiceProfesseurPonderation")));
    ComboPonderation->setCurrentIndex(AffService::ReglagesAffService().ChoixAffichagePonderation != 0 ? 1 : 0);
    // Qt emits activated for the user's choices only, so the setCurrentIndex calls here and in
    // Entrer do not come back through ComboPonderationChange.
    connect(ComboPonderation, qOverload<int>(&QComboBox::activated), this,
            [this](int choix) { ComboPonderationChange(choix); });
}

TFicheAffichageServiceProfesseur::~TFicheAffichageServiceProfesseur()
{
    // The setting is shared and would otherwise outlive the display that needed it.
    AffService::ReglagesAffService().AvecBesoinsTRMD = false;
    if (fasp::Instance == this)
        fasp::Instance = nullptr;
}

void TFicheAffichageServiceProfesseur::Entrer()
{
    // The choice lives in the shared settings and may have changed since the display was built.
    ComboPonderation->setCurrentIndex(AffService::ReglagesAffService().ChoixAffichagePonderation != 0 ? 1 : 0);
    TFicheAffichageServices::Entrer();
}

void TFicheAffichageServiceProfesseur::DefinirColonnes()
{
    const bool trmd = AffService::ReglagesAffService().AvecBesoinsTRMD;
    SupprimerColonnesServices();
    ListeTotaux->SupprimerColonnes();
    for (const TColonneDeclareeService& c : fasp::Colonnes) {
        const std::string nom = c.Nom;
        if (nom == fasp::ColonneTRMD && !trmd)
            continue;
        TRoutineDessinColonne titre;
        if (nom == "16" || nom == fasp::ColonneTRMD) {
            // The shared needs title on the first row, over both needs columns when the TRMD one exists; each
            // column's own under it.
            titre = [texte = TraduireCle(c.Titre), trmd](TVokStringList* l, int32_t, int32_t ligne, QRect& rect,
                                                         TListVokDrawState) {
                // The second title row shows the column's own title, in its own cell.
                if (ligne != 0) {
                    DessinerTitreService(l, rect, texte);
                    return;
                }
                QRect zone = rect;
                const int32_t premiere = ColonneGrillePrevision(l, "16");
                const int32_t derniere = trmd ? ColonneGrillePrevision(l, fasp::ColonneTRMD) : premiere;
                // Both needs cells draw the shared title over the same joined rectangle. With "16"
                // from 600 to 664 and "17" from 665 to 729, the text is centred between 600 and
                // 729. If a column is not shown, its index is -1 and the title keeps to the single
                // cell.
                if (premiere >= 0 && derniere >= 0) {
                    zone.setLeft(l->RectangleCellule(premiere, 0).left());
                    zone.setRight(l->RectangleCellule(derniere, 0).right());
                }
                DessinerTitreService(l, zone, TraduireCle("FicAffServiceProfesseurBesoins"));
            };
        }
        // An empty routine, as for the columns other than the needs, makes the base draw the
        // ordinary title.
        AjouterColonneService(c, std::move(titre));
        // The strip's column carries the same name as the list's, which is how the widths are
        // matched later. The routine keeps only the pointer to the total's key, a literal that
        // lives as long as the program.
        ListeTotaux->AjouterColonne(
            nom, c.Largeur, nullptr, nullptr,
            [cle = c.Total](TVokStringList* l, int32_t, int32_t, QRect& rect, TListVokDrawState) {
                DessinerCelluleTotalPrevision(l, rect, fasp::TexteTotal(cle), DT_RIGHT | DT_SINGLELINE, 5);
            },
            nullptr, "");
    }
    ListeTotaux->InitialiserLignes(1, 0, 0);
    DimensionnerColonnes();
}

void TFicheAffichageServiceProfesseur::ApresActualisation()
{
    // The strip is not filled again: its cells ask for the totals when they are painted.
    ListeTotaux->Liste()->viewport()->update();
    PlacerChoixPonderation();
}

void TFicheAffichageServiceProfesseur::ComboPonderationChange(int32_t choix)
{
    // Anything other than 1 counts as 0.
    AffService::ReglagesAffService().ChoixAffichagePonderation = uint8_t(choix == 1 ? 1 : 0);
    // Nothing is recalculated, as the choice changes only what the cells show.
    ListeServices->Liste()->viewport()->update();
    ListeTotaux->Liste()->viewport()->update();
}

void TFicheAffichageServiceProfesseur::DimensionnerColonnes()
{
    for (const TColonneDeclareeService& c : fasp::Colonnes) {
        const int32_t largeur = fasp::LargeurColonne(c.Nom, FTailles.EtapeLargeur);
        ListeServices->AffecterLargeurColonneNommee(c.Nom, largeur);
        // The first column is 2 narrower in the strip: 90 in the list gives 88 below. Disposer
        // takes off the same 2, so the two places must change together.
        ListeTotaux->AffecterLargeurColonneNommee(c.Nom, std::string_view(c.Nom) == "1" ? largeur - 2 : largeur);
    }
}

void TFicheAffichageServiceProfesseur::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t&)
{
    // Both lists take the font, as their widths and texts have to match.
    for (TQxSkinListe* l : {ListeServices, ListeTotaux}) {
        QFont police = l->Liste()->font();
        police.setPointSize(std::max(1, tailles.TaillePolice));
        l->Liste()->setFont(police);
    }
    ListeServices->Liste()->SetDefaultRowHeight(std::max(19, tailles.HauteurLigne));
    // Stored before DimensionnerColonnes, which reads the size step from it.
    FTailles = tailles;
    DimensionnerColonnes();
    // The wider of the two lists counts, within the width received.
    largeur = std::min(largeur, std::max(ListeServices->LargeurNecessaire(), ListeTotaux->LargeurNecessaire()) + 2);
}

void TFicheAffichageServiceProfesseur::Disposer()
{
    // Back to the widths of the size step first; otherwise each resize would widen columns already
    // widened by the one before.
    DimensionnerColonnes();
    const int32_t largeurPanel = FPanneau->width(), hauteurPanel = FPanneau->height();
    if (const int32_t reste = largeurPanel - ListeServices->LargeurNecessaire(); reste > 0) {
        TTableElargissementsColonnes elargissement;
        for (const char* nom : {"1", "2", "3", "4"})
            elargissement.AjouterColonne(nom, 1, 0);
        elargissement.Elargir(*ListeServices, reste);
        // Only the services list was widened, so the strip copies the widths it ended with.
        for (const char* nom : {"1", "2", "3", "4"}) {
            const int32_t l = ListeServices->LargeurColonneNommee(nom);
            ListeTotaux->AffecterLargeurColonneNommee(nom, std::string_view(nom) == "1" ? l - 2 : l);
        }
    }
    const int32_t largeur = std::min(ListeServices->LargeurNecessaire(), largeurPanel);
    FTitre->setGeometry(0, 0, largeur, fasp::HauteurBanniere);
    const int32_t haut = fasp::HauteurBanniere + 6;
    // The 46 is the gap of 6 and the strip's 40. In a panel 500 high the list starts at 31 and is
    // 429 high, and the strip fills 460 to 500.
    const int32_t hauteur = std::max(0, hauteurPanel - fasp::HauteurBanniere - 46);
    ListeServices->setGeometry(0, haut, largeur, hauteur);
    // Shorter by the scroll bar, which the list has and the strip does not need to cover.
    ListeTotaux->setGeometry(0, haut + hauteur, std::max(0, largeur - TQxSkinListe::LargeurAscenseur()), fasp::HauteurTotaux);
    ListeTotaux->DisposerComposants();
    PlacerChoixPonderation();
}

void TFicheAffichageServiceProfesseur::PlacerChoixPonderation()
{
    // From the columns' widths, not the grid's cells: the list may not be laid out yet.
    TVokStringList* l = ListeServices->Liste();
    const int32_t colonne = ColonneGrillePrevision(l, fasp::ColonnePonderation);
    // The width scrolled out on the left, with one pixel of grid line for each column: with 65 and
    // 80 scrolled out, 147.
    int32_t decalage = 0;
    for (int32_t c = 0; c < ListeServices->PremiereColonneVisible(); ++c)
        decalage += ListeServices->LargeurColonneGrille(c) + 1;
    // The combo is a child of the panel, so the offsets of the list in the panel and of the grid
    // in the list are added.
    const int32_t gauche = ListeServices->x() + l->x() + ListeServices->AbscisseColonne(fasp::ColonnePonderation) - decalage;
    const int32_t largeur = colonne >= 0 ? ListeServices->LargeurColonneGrille(colonne) : 0;
    // The combo is hidden, not cut, when its column is absent, starts left of the grid or would
    // reach the scroll bar.
    if (largeur <= 0 || gauche < ListeServices->x() + l->x() ||
        gauche + largeur > ListeServices->x() + ListeServices->width() - TQxSkinListe::LargeurAscenseur()) {
        ComboPonderation->hide();
        return;
    }
    const int32_t hauteur = ComboPonderation->sizeHint().height();
    // The combo is centred on the height of the title rows. With two rows of 19 they make 40, so a
    // combo 22 high stands 9 lower than the top; one higher than the titles starts at their top.
    const int32_t titres = l->FixedRows() * (l->DefaultRowHeight() + 1);
    ComboPonderation->setGeometry(gauche, ListeServices->y() + l->y() + 1 + std::max(0, (titres - hauteur) / 2), largeur,
                                  hauteur);
    ComboPonderation->show();
    // The combo and the list are siblings in the panel, and the one on top receives the clicks.
    ComboPonderation->raise();
}

void InscrireFicheAffichageServiceProfesseur()
{
    VOK_UNITE_INSCRITE();
    InscrireClasseAffichage("TFicheAffichageServiceProfesseur",
                            [] { return std::make_unique<TFicheAffichageServiceProfesseur>(); });
}
