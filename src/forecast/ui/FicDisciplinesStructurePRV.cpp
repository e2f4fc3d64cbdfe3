/*
 * Shows, in a modal window, one row per class or group instance of a structure, with the
 * discipline of each and, for classes, the class. The number of rows is read from the structure
 * once, at construction, while the cell texts are read from the tables again at each paint. A cell
 * click or the button above the list leads to a choice; the matching record is then searched,
 * modified and the base marked as modified only if something changed. A repaint of the list is
 * therefore enough to show the result.
 */
#include "forecast/ui/FicDisciplinesStructurePRV.h"

#include "forecast/structures/DisciplinesStructurePRV.h"
#include "forecast/structures/WinRelationDisciplineStructurePRV.h"
#include "forecast/structures/WinStructurePRV.h"
#include "forecast/ui/ControlesPrevision.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/FicSelec.h"
#include "settings/ui/FicSaisiePonderation.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>

#include <algorithm>
#include <vector>

namespace fic_disciplines_structure_prv {

// The placement counts one pixel more than this per row, 20 in all.
constexpr int32_t HauteurLigne = 19;

// Returns a copy of the record, or a default one when the instance has none, so callers test
// fields against 0 rather than an error. The search also moves the current record, which the
// Modifier functions below rely on.
TRelationDisciplineStructurePRV Poste(uint32_t structure, uint8_t genre, uint32_t n)
{
    if (!ChercherPosteStructurePRV(structure, genre, n))
        return {};
    return cadre::SurArticle(TableRelationDisciplineStructurePRV, PosteStructurePRVCourant(), TRelationDisciplineStructurePRV{},
                             [](void* a) { return *static_cast<TRelationDisciplineStructurePRV*>(a); });
}

TStructurePRV Structure(uint32_t structure)
{
    return cadre::SurArticle(TableStructurePRV, structure, TStructurePRV{},
                             [](void* a) { return *static_cast<TStructurePRV*>(a); });
}

} // namespace fic_disciplines_structure_prv
namespace fdsp = fic_disciplines_structure_prv;

TFicheDisciplinesStructurePRV::TFicheDisciplinesStructurePRV(uint32_t structure, uint8_t genre, QWidget* owner)
    : TQxSkinFormArrondie(owner), FStructure(structure), FGenre(genre)
{
    setObjectName(QStringLiteral("FicheDisciplinesStructurePRV"));
    SetCaption(TexteTraduit("FicDisciplinesStructurePRVDisciplineStructure"));
    SetBorderWidth(3);
    const TStructurePRV s = fdsp::Structure(structure);
    // Fixed for the life of the window: the row bounds checked by the choices and the loop over
    // every instance both use this count.
    FLignes = genre == GenrePosteGroupe ? s.NombreGroupes : s.NombreClasses;
    const bool consultation = ModeConsultation();
    QWidget* zone = ZoneClient();
    PanelDisciplines = PanneauSansBord(zone, "PanelDisciplines");
    PanelAffectationToutesStructures = PanneauSansBord(PanelDisciplines, "PanelAffectationToutesStructures");
    BtnModifierDiscipline = BoutonPrevision(PanelAffectationToutesStructures, "BtnModifierDiscipline",
                                            TexteTraduit(genre == GenrePosteGroupe
                                                             ? "FicDisciplinesStructurePRVModifierPourGroupes"
                                                             : "FicDisciplinesStructurePRVModifierPourClasses"),
                                            [this] { BtnModifierDisciplineClick(); });
    PanelListeDisciplines = PanneauSansBord(PanelDisciplines, "PanelListeDisciplines");
    ListeDisciplines = ListePrevision(PanelListeDisciplines, "ListeDisciplines",
                                      {.ColonnesFixes = 0, .LignesFixes = 1, .HauteurLigne = fdsp::HauteurLigne,
                                       .Options = AvecModification, .Barres = TScrollStyle::ssVertical});
    // The mode is asked again at each edit request instead of being captured when the window is
    // built.
    ListeDisciplines->SurRequeteModification = [](QObject*, TListCoord) { return !ModeConsultation(); };
    ListeDisciplines->SurRequeteSelection = [](QObject*, TListCoord) { return true; };
    BtnFermer = BoutonPrevision(zone, "BtnFermer", TexteTraduit("FicRessoBoutonFermer"), TBoutonDialogue::Fermer);
    // The columns and the button's visibility must be settled before the placement, which reads
    // the list's needed width and whether the button panel is hidden.
    DefinirColonnesDisciplines();
    PanelAffectationToutesStructures->setVisible(BoutonToutesStructuresVisible(FLignes, consultation));
    PlacerControlesDisciplines();
}

void TFicheDisciplinesStructurePRV::DefinirColonnesDisciplines()
{
    // One function draws titles and cells alike; it tells them apart by comparing the row with the
    // number of fixed rows.
    auto dessin = [this](TVokStringList* l, int32_t colonne, int32_t ligne, QRect& rect, TListVokDrawState) {
        DessinerDiscipline(l, colonne, ligne, rect);
    };
    const int32_t fixes = ListeDisciplines->Liste()->FixedRows();
    ListeDisciplines->SupprimerColonnes();
    ListeDisciplines->AjouterColonne("1", 90, dessin, nullptr, dessin,
                                     [this, fixes](TVokStringList*, int32_t, int32_t ligne, TypeToucheDeValidation&, bool& continuer) {
                                         // Cleared before any test, so it holds for title rows and
                                         // for groups too, where nothing is chosen.
                                         continuer = false;
                                         // Only class instances carry a class to choose. Grid rows
                                         // start at 0 and instances at 1: with one fixed row, grid
                                         // row 3 is instance 3 - 1 + 1 = 3.
                                         if (FGenre == GenrePosteClasse && ligne >= fixes)
                                             ChoisirClasseInstance(uint32_t(ligne - fixes + 1));
                                     },
                                     "");
    ListeDisciplines->AjouterColonne("2", 180, dessin, nullptr, dessin,
                                     [this, fixes](TVokStringList*, int32_t, int32_t ligne, TypeToucheDeValidation&, bool& continuer) {
                                         continuer = false;
                                         if (ligne >= fixes)
                                             ChoisirDisciplineInstance(uint32_t(ligne - fixes + 1));
                                     },
                                     "");
    ListeDisciplines->InitialiserLignes(int32_t(FLignes), 0, 0);
}

void TFicheDisciplinesStructurePRV::PlacerControlesDisciplines()
{
    // The same limit of 10 rows decides the scroll bar here and its extra width below; change both
    // together.
    ListeDisciplines->SetScrollBars(FLignes > 10 ? TScrollStyle::ssVertical : TScrollStyle::ssNone);
    // Height for every row plus the title: 5 instances need (5 + 1) * 20 + 4 = 124 pixels.
    const int32_t necessaire = (int32_t(FLignes) + 1) * (fdsp::HauteurLigne + 1) + 4;
    const int32_t hauteurListe = HauteurListeDisciplines(FLignes, fdsp::HauteurLigne + 1, necessaire);
    const int32_t largeurListe = ListeDisciplines->LargeurNecessaire() + (FLignes > 10 ? TQxSkinListe::LargeurAscenseur() : 0);
    ListeDisciplines->setGeometry(10, 0, largeurListe, hauteurListe);
    ListeDisciplines->DisposerComposants();
    const int32_t largeurPanneau = largeurListe + 20;
    // isHidden() gives the panel's own state. isVisible() would be false here in any case, since
    // the window is not yet shown when the constructor calls this.
    const bool bouton = !PanelAffectationToutesStructures->isHidden();
    // 33 leaves 4 pixels above and below the 25-pixel button; without the button the list moves up
    // to the top.
    const int32_t hauteurBouton = bouton ? 33 : 0;
    PanelAffectationToutesStructures->setGeometry(1, 1, largeurPanneau, hauteurBouton);
    BtnModifierDiscipline->setGeometry(10, 4, largeurPanneau - 20, 25);
    PanelListeDisciplines->setGeometry(1, 1 + hauteurBouton, largeurPanneau, hauteurListe);
    const int32_t basListe = PanelListeDisciplines->y() + hauteurListe;
    PanelDisciplines->setGeometry(0, 0, largeurPanneau + 2, basListe);
    SetClientWidth(largeurPanneau + 2);
    SetClientHeight(basListe + 35);
    // 107 is the button's width of 97 plus a margin of 10 on the right.
    BtnFermer->setGeometry(largeurPanneau + 2 - 107, basListe + 4, 97, 25);
}

// Groups are only numbered, without reading any record. A class instance shows its class name once
// one is set, and otherwise the generic word with its number.
std::string TFicheDisciplinesStructurePRV::TexteInstance(uint32_t n) const
{
    if (FGenre == GenrePosteGroupe)
        return TraduireCle("FicDisciplinesStructurePRVGroupe") + " " + std::to_string(n);
    const TRelationDisciplineStructurePRV p = fdsp::Poste(FStructure, FGenre, n);
    if (p.Classe != 0 && p.Classe != ClasseSansNom())
        return NomClasse(p.Classe);
    return TraduireCle("FicDisciplinesStructurePRVClasse") + " " + std::to_string(n);
}

std::string TFicheDisciplinesStructurePRV::TexteDiscipline(uint32_t n) const
{
    const TRelationDisciplineStructurePRV p = fdsp::Poste(FStructure, FGenre, n);
    if (p.Discipline == 0 || p.Discipline == DisciplineSansNom())
        return {};
    // Trailing spaces are removed, so a name made only of spaces comes out empty.
    std::string nom = NomDiscipline(p.Discipline, " ");
    while (!nom.empty() && nom.back() == ' ')
        nom.pop_back();
    return nom;
}

void TFicheDisciplinesStructurePRV::DessinerDiscipline(TVokStringList* l, int32_t colonne, int32_t ligne, QRect& rect)
{
    QPainter* p = l ? l->Canvas() : nullptr;
    if (p == nullptr)
        return;
    p->save();
    if (ligne < l->FixedRows()) {
        MettreEnGras(*p);
        const char* cle = colonne == 1 ? "FicDisciplinesStructurePRVDiscipline"
                        : FGenre == GenrePosteGroupe ? "FicDisciplinesStructurePRVGroupe" : "FicDisciplinesStructurePRVClasse";
        DessinerTexteCellule(*p, rect, 2, 2, TexteTraduit(cle), DT_CENTER | DT_SINGLELINE);
        p->restore();
        return;
    }
    const uint32_t n = uint32_t(ligne - l->FixedRows() + 1);
    // The button-face colour marks the group names, the one column without a choice, while the
    // base can be edited. In consultation mode nothing can be changed, so every cell is white.
    p->setBrush(colonne == 0 && FGenre == GenrePosteGroupe && !ModeConsultation() ? QCouleur(clBtnFace) : QColor(Qt::white));
    p->setPen(QColor(Qt::black));
    DessinerTexteCellule(*p, rect, 3, 2, QString::fromStdString(colonne == 0 ? TexteInstance(n) : TexteDiscipline(n)),
                         DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS);
    p->restore();
}

// Offers only the classes accepted for this instance at the structure's level, and does nothing
// when there are none.
void TFicheDisciplinesStructurePRV::ChoisirClasseInstance(uint32_t n)
{
    if (ModeConsultation() || n == 0 || n > FLignes)
        return;
    const TStructurePRV s = fdsp::Structure(FStructure);
    const std::vector<uint32_t> candidates = ClassesCandidatesInstance(FStructure, n, s.Niveau);
    if (candidates.empty())
        return;
    const uint32_t avant = fdsp::Poste(FStructure, FGenre, n).Classe;
    const uint32_t choisie = ChoisirNumeroParLibelle("FicDisciplinesStructurePRVClasses", candidates,
                                                     [](uint32_t c) { return NomClasse(c); }, avant);
    // The mode is tested again because the choice ran in between. The search must come just before
    // the modification, which takes no record number and acts on the current record; NomClasse and
    // the other reads may come earlier but not between the two.
    if (choisie != 0 && choisie != avant && !ModeConsultation() && ChercherPosteStructurePRV(FStructure, FGenre, n) &&
        ModifierClassePosteStructurePRV(choisie))
        MarquerBaseModifiee();
    ListeDisciplines->Liste()->viewport()->update();
}

// Leaves the output untouched when it returns false, whether the choice was cancelled or the base
// is in consultation mode by then.
bool TFicheDisciplinesStructurePRV::ChoisirDiscipline(uint32_t actuelle, uint32_t& choisie)
{
    uint32_t discipline = actuelle;
    // The leading :: is essential: without it the name resolves to this method, which accepts the
    // same arguments and would call itself endlessly.
    if (!::ChoisirDiscipline({}, discipline) || ModeConsultation())
        return false;
    choisie = discipline;
    return true;
}

void TFicheDisciplinesStructurePRV::ChoisirDisciplineInstance(uint32_t n)
{
    if (ModeConsultation() || n == 0 || n > FLignes)
        return;
    const uint32_t avant = fdsp::Poste(FStructure, FGenre, n).Discipline;
    uint32_t choisie = 0;
    // Choosing the discipline already set writes nothing and does not mark the base. Cancelling is
    // told by the false return, so there is no test for 0 as there is for classes.
    if (ChoisirDiscipline(avant, choisie) && choisie != avant && ChercherPosteStructurePRV(FStructure, FGenre, n) &&
        ModifierDisciplinePosteStructurePRV(choisie))
        MarquerBaseModifiee();
    ListeDisciplines->Liste()->viewport()->update();
}

// Applies one discipline to every instance. The choice starts from 0 since the instances may hold
// different disciplines.
void TFicheDisciplinesStructurePRV::BtnModifierDisciplineClick()
{
    uint32_t choisie = 0;
    if (!ModeConsultation() && ChoisirDiscipline(0, choisie)) {
        bool change = false;
        for (uint32_t n = 1; n <= FLignes; ++n)
            if (fdsp::Poste(FStructure, FGenre, n).Discipline != choisie && ChercherPosteStructurePRV(FStructure, FGenre, n) &&
                ModifierDisciplinePosteStructurePRV(choisie))
                change = true;
        // Marked once after the loop, however many instances changed.
        if (change)
            MarquerBaseModifiee();
    }
    ListeDisciplines->Liste()->viewport()->update();
}

void AfficherDisciplinesStructure(uint32_t structure, uint8_t genre, int32_t x, int32_t y, QWidget* owner)
{
    TFicheDisciplinesStructurePRV fiche(structure, genre, owner);
    // No screen contains the point when it lies outside them all; the primary screen is used then,
    // and a height of 1000 if there is none either.
    const QScreen* ecran = QGuiApplication::screenAt(QPoint(x, y));
    if (ecran == nullptr)
        ecran = QGuiApplication::primaryScreen();
    const int32_t hauteurEcran = ecran != nullptr ? ecran->geometry().height() : 1000;
    // Right edge 10 pixels left of the point, but never further left than 10: with x = 500 and a
    // width of 300 the window goes to 190, with x = 200 it goes to 10. Vertically, on a height of
    // 1080 with a window of 300, y = 900 gives min(860, 740) = 740.
    fiche.move(std::max(10, x - fiche.width() - 10), std::min(y - 40, hauteurEcran - fiche.height() - 40));
    fiche.exec();
}
