/*
 * Runs the dialog that chooses the columns of a resource list, and fits the two lists of the
 * parts-of-classes window to a size class. The dialog works on a shared column table that has a
 * current definition: going to a definition by its number makes it the one the cell painters draw.
 * The first show takes a snapshot of the table, then the handlers write their changes both there
 * and in the calling list. Cancelling only sets a flag, and the destructor does the restoring.
 * PersonnaliserColonnesListe is the way in, also used by the functions that
 * InscrireFicheEditionDesListes hands out.
 */
#include "lists/ui/Ficcolon.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "lists/ui/PiecesDialogues.h"

#include "controls/base/ApplicationTarvesk.h"
#include "controls/lists/QxSelecStd.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/QxSkinTransfert.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"

#include <QtGui/QPainter>

#include <algorithm>

namespace fic_colon {

constexpr int32_t HauteurPetitPanneau = 170;

// Beside the columns no list may leave out, the guardians' names; "ColProfPrenom" may go in the absences context.
constexpr const char* VerrouilleesEnPlus[] = {"ColResponsableNom", "ColResponsablePrenom"};
constexpr uint8_t ContexteAbsences = 6;

TDefinitionColonne* Table() { return TableColonnes(); }

bool AllerA(uint32_t numero) { return RevenirADefinitionColonne(numero); }

// Leaves the table on the definition it read, so a caller that needs the earlier position has to
// save it, as VokSelectionColonnesSurRequetePassage does. The result is empty when the definition
// cannot be reached.
std::string NomDe(uint32_t numero)
{
    if (!AllerA(numero))
        return {};
    return NomColonne(*Table());
}

// Gives a translation key, not a text to display. For a kind without a title it gives null, and
// showEvent then leaves the caption empty.
const char* CleTitre(uint8_t genreListe)
{
    switch (genreListe) {
    case 0:
        return "FiccolonListeDesCours";
    case 2:
        return "FiccolonListeDesMatieres";
    case 4:
        return "FiccolonListeDesProfsCaracteristiques";
    case 6:
        return "FiccolonListeDesGroupes";
    case 8:
        return "FiccolonListeDesClassesCaracteristique";
    case 10:
        return "FicColonListeDesEleves";
    case 12:
        return "FicColonListeDesMEF";
    case 14:
        return "FiccolonListeDesSalles";
    case 16:
        return "FicColonListeDesServicesParClasse";
    case 30:
        return "FicColonListeDesResponsables";
    default:
        return nullptr;
    }
}

// The name stored at an index of a kind's table is the moving column's.
bool EstTri(uint8_t genreListe, uint8_t indice, const std::string& nom)
{
    // Sort keys are indices in the kind's name table while the transfer panel handles definition
    // numbers; the name is what the two have in common.
    return NomColonneDIndice(genreListe, indice) == nom;
}

} // namespace fic_colon
namespace fcol = fic_colon;

// Builds and wires the controls but leaves both panes empty: they are filled at the first show,
// once the snapshot exists. The calling list may be null, in which case the handlers touch the
// table alone or do nothing.
TFicheEditionDesListes::TFicheEditionDesListes(TQxSkinListe* liste, uint8_t genreListe, std::function<void()> appliquer)
    : TQxSkinFormArrondie(nullptr, nullptr, SkinDesSaisies(), TexteTraduit("FicColonFicheEditionDesListes")),
      FListe(liste), FGenreListe(genreListe), FAppliquer(std::move(appliquer))
{
    QWidget* zone = ZoneClientDimensionnee(*this, "FicheEditionDesListes", 480, 300);
    PanelTitreListe = WidgetPlace<TQxSkinPanelTitre>(zone, "PanelTitreListe", QRect(4, 4, 472, 22));
    VokSelectionColonnes =
        WidgetPlace<TQxSkinTransfert>(zone, "VokSelectionColonnes", QRect(4, 30, 472, fcol::HauteurPetitPanneau));
    VokSelectionColonnes->SetPanelUpDownVisible(true);
    VokSelectionColonnes->SetBtnTousCaption(TexteTraduit("FicColonBtnTousCaption"));
    VokSelectionColonnes->SetBtnAucunCaption(TexteTraduit("FicColonBtnAucunCaption"));
    for (TQxSkinListe* l : {VokSelectionColonnes->ListeOrigine, VokSelectionColonnes->ListeDestination})
        l->SetScrollBars(TScrollStyle::ssVertical);

    LargeursParDefaut = new TQxbsSkinButton(zone);
    LargeursParDefaut->setObjectName(QStringLiteral("LargeursParDefaut"));
    LargeursParDefaut->SetCaption(TexteTraduit("FiccolonLargeursParDefaut"));
    BtnAnnuler = new TQxbsSkinButton(zone);
    BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
    BtnAnnuler->SetCaption(TexteTraduit("FicColonAnnuler"));
    DonnerRoleDialogue(*BtnAnnuler, TBoutonDialogue::Abandonner);
    // Enabled by the handlers for a transfer, a move and the default widths; before the first of
    // them there is nothing to put back.
    BtnAnnuler->setEnabled(false);
    BtnFermer = new TQxbsSkinButton(zone);
    BtnFermer->setObjectName(QStringLiteral("BtnFermer"));
    BtnFermer->SetCaption(TexteTraduit("FicColonBtnFermer"));
    DonnerRoleDialogue(*BtnFermer, TBoutonDialogue::Valider);

    // The layout of the small panel, which a list of twenty columns or more keeps.
    Disposer(fcol::HauteurPetitPanneau);

    // Leaves FAnnule false, and that flag, not the result code, makes the destructor keep the
    // changes.
    BtnFermer->OnClick = [this](QObject*) { done(1); };
    BtnAnnuler->OnClick = [this](QObject*) { BtnAnnulerClick(); };
    LargeursParDefaut->OnClick = [this](QObject*) { LargeursParDefautClick(); };

    // The context is read once, so the locked names stay the same for the life of the dialog. In
    // context 6 ColProfPrenom is left out of them and may be hidden.
    for (std::string_view nom : ColonnesObligatoires)
        if (nom != "ColProfPrenom" || ContexteCourantColonnes() != fcol::ContexteAbsences)
            FColonnesVerrouillees.emplace_back(nom);
    for (const char* nom : fcol::VerrouilleesEnPlus)
        FColonnesVerrouillees.emplace_back(nom);

    TQxSkinTransfert* t = VokSelectionColonnes;
    t->SurRequetePassage = [this](QObject*, uint32_t element) { return VokSelectionColonnesSurRequetePassage(element); };
    t->OnListeChange = [this](QObject*) { VokSelectionColonnesListeChange(); };
    t->OnClicUp = [this](QObject*, uint32_t a, uint32_t b) { VokSelectionColonnesClicUp(a, b); };
    t->OnClicDown = [this](QObject*, uint32_t a, uint32_t b) { VokSelectionColonnesClicDown(a, b); };
    // Each side has its own saved definition number, so saving one side does not overwrite what
    // the other has still to restore.
    t->SurSauverOrigine = [this](QObject*) { FSauveOrigine = DefinitionColonneCourante(); };
    t->SurSauverDestination = [this](QObject*) { FSauveDestination = DefinitionColonneCourante(); };
    t->SurRestaurerOrigine = [this](QObject*) { fcol::AllerA(FSauveOrigine); };
    t->SurRestaurerDestination = [this](QObject*) { fcol::AllerA(FSauveDestination); };
    // Data row r shows element r of its side: the definition is made current for the cell routines.
    const auto acceder = [](const TListeCardinaux& elements) {
        // Refers to the panel's own element list rather than a copy, so a refill is seen at once.
        // Row 0 is the title: with four elements, rows 1 to 4 reach Elements[0] to Elements[3],
        // while rows 0 and 5 answer false.
        return [&elements](QObject*, TListCoord c) {
            const int32_t r = c.Y;
            return r >= 1 && static_cast<uint32_t>(r) <= elements.Nombre &&
                   fcol::AllerA(elements.Elements[r - 1]);
        };
    };
    t->SurAccederAuPremierOrigine = acceder(t->ElementsOrigine);
    // First and next can share one function because the row comes with the call; nothing depends
    // on the row visited before.
    t->SurAvancerOrigine = t->SurAccederAuPremierOrigine;
    t->SurAccederAuPremierDestination = acceder(t->ElementsDestination);
    t->SurAvancerDestination = t->SurAccederAuPremierDestination;
}

TFicheEditionDesListes::~TFicheEditionDesListes()
{
    // The snapshot goes back only when cancelled; it is freed in every case.
    if (FMontree) {
        // The table goes back first, since the caller's callback applies the columns from it; the
        // current display is laid out again last. A dialog that was never shown took no snapshot
        // and skips all this.
        RestaurerTableColonnes(FAnnule);
        if (FAnnule) {
            if (FAppliquer)
                FAppliquer();
            if (const auto& redisposer = CrochetsDesColonnes().RedisposerAffichageCourant)
                redisposer();
        }
    }
}

// The snapshot has to come before the first fill and any change. Qt sends a show event each time a
// hidden window reappears, and the flag keeps a later one from replacing the snapshot with a table
// already modified.
void TFicheEditionDesListes::showEvent(QShowEvent* evenement)
{
    TQxSkinFormArrondie::showEvent(evenement);
    if (FMontree)
        return;
    const char* cle = fcol::CleTitre(FGenreListe);
    PanelTitreListe->SetCaption(cle != nullptr ? TexteTraduit(cle) : QString());
    SauvegarderTableColonnes();
    FMontree = true;
    RemplirChoixColonnes();
}

// Rebuilds both panes from the table: sets the columns and painters again, empties the element
// lists, gathers the offered definitions, deals them out in position order and adjusts the height.
// It runs again after a transfer or a move, so the panes show what was really written.
void TFicheEditionDesListes::RemplirChoixColonnes()
{
    TQxSkinTransfert* t = VokSelectionColonnes;
    const auto titre = [](const char* cle) {
        return [cle](TVokStringList* l, int32_t colonne, int32_t, QRect& rect, TListVokDrawState) {
            QPainter* p = l->Canvas();
            if (p == nullptr || colonne > 1)
                return;
            p->save();
            QFont f = p->font();
            f.setBold(true);
            p->setFont(f);
            // One title over both columns: each cell draws its own part of it.
            p->setClipRect(rect);
            QRect toute = rect;
            // The second column's rectangle is set back by the 45 pixels of the first, so that
            // both cells centre the title in the same 182-pixel span. The width is set last
            // because setLeft moves the left edge alone and so changes the width.
            toute.setLeft(colonne == 0 ? rect.left() : rect.left() - 45);
            toute.setWidth(45 + 137);
            DessinerTexteCellule(*p, toute, 2, 2, TexteTraduit(cle), DT_CENTER | DT_SINGLELINE);
            p->restore();
        };
    };
    const auto cellule = [this](bool droite) {
        return [this, droite](TVokStringList* l, int32_t colonne, int32_t, QRect& rect, TListVokDrawState) {
            QPainter* p = l->Canvas();
            if (p == nullptr || fcol::Table() == nullptr)
                return;
            // The row is not used: the definition drawn is the one the access callbacks made
            // current, so painting depends on their having run for this row.
            const TDefinitionColonne& d = *fcol::Table();
            p->save();
            // Red marks, among the shown columns, those a transfer request will refuse.
            if (droite && std::find(FColonnesVerrouillees.begin(), FColonnesVerrouillees.end(), NomColonne(d)) !=
                              FColonnesVerrouillees.end())
                p->setPen(Qt::red);
            DessinerTexteCellule(*p, rect, 2, 2,
                                 QString::fromStdString(colonne == 0 ? TitreCourtColonne(d) : TitreLongColonne(d)),
                                 DT_LEFT | DT_SINGLELINE);
            p->restore();
        };
    };
    for (bool droite : {false, true}) {
        TQxSkinListe* l = droite ? t->ListeDestination : t->ListeOrigine;
        l->SupprimerColonnes();
        l->Liste()->SetFixedRows(1);
        const char* cle = droite ? "FiccolonAffiches" : "FiccolonDisponibles";
        l->AjouterColonne(droite ? "3" : "1", 45, titre(cle), nullptr, cellule(droite), nullptr, "");
        l->AjouterColonne(droite ? "4" : "2", 137, titre(cle), nullptr, cellule(droite), nullptr, "");
    }
    // AjouterElement adds to these lists, so without emptying them a refill would show columns
    // twice.
    ReinitialiserListeCardinaux(t->ElementsOrigine);
    ReinitialiserListeCardinaux(t->ElementsDestination);

    FNombreProposees = 0;
    if (TDefinitionColonne* table = fcol::Table()) {
        // The walk below moves the table, hence the guard around it.
        XiPositionGuard garde(table);
        const uint8_t contexte = ContexteCourantColonnes();
        struct Offerte {
            uint32_t Position, Numero;
            bool Affichee;
        };
        std::vector<Offerte> offertes;
        ParcourirDefinitionsDuGenre(contexte, FGenreListe, IndexColonnesPosition,
                                    [&offertes](const TDefinitionColonne& d, uint32_t numero) {
                                        // A definition is offered with a position of at least 1
                                        // and the Proposee bit; the Affichee bit then picks its
                                        // pane.
                                        if (d.Position >= 1 && (d.Options & OptionsColonne::Proposee) != 0)
                                            offertes.push_back({d.Position, numero,
                                                                (d.Options & OptionsColonne::Affichee) != 0});
                                        return true;
                                    });
        // Stable, so that definitions with equal positions keep the order of the walk.
        std::stable_sort(offertes.begin(), offertes.end(),
                         [](const Offerte& a, const Offerte& b) { return a.Position < b.Position; });
        for (const Offerte& o : offertes)
            t->AjouterElement(o.Numero, o.Affichee);
        FNombreProposees = static_cast<int32_t>(offertes.size());
    }
    t->Actualiser();

    // Up to nine columns the small panel; ten to nineteen, every row shown; beyond, the window stays.
    const int32_t n = FNombreProposees + 1;
    if (FNombreProposees >= 20)
        return;
    int32_t hauteur = fcol::HauteurPetitPanneau;
    if (FNombreProposees >= 10) {
        TVokStringList* g = t->ListeOrigine->Liste();
        // The title row counts in n. Twelve offered columns give n = 13; with lines of 1, rows of
        // 17 and a border of 1, the height is 12 + 221 + 2 + 20 = 255.
        hauteur = g->ListLineWidth() * (n - 1) + n * g->DefaultRowHeight() + 2 * TQxSkinListe::LargeurTraitListe() + 20;
    }
    Disposer(hauteur);
}

// Stacks everything from the panel's top edge. With the panel at 30 and 170 high, the widths
// button is at 204, the other two at 234 and the client height becomes 234 + 25 + 3 = 262.
void TFicheEditionDesListes::Disposer(int32_t hauteurPanneau)
{
    TQxSkinTransfert* t = VokSelectionColonnes;
    t->setGeometry(t->x(), t->y(), t->width(), hauteurPanneau);
    const int32_t y = t->y() + hauteurPanneau + 4;
    LargeursParDefaut->setGeometry(t->x(), y, 230, 25);
    BtnAnnuler->setGeometry(t->x() + t->width() - 160, y + 30, 75, 25);
    BtnFermer->setGeometry(t->x() + t->width() - 80, y + 30, 75, 25);
    SetClientHeight(BtnFermer->y() + BtnFermer->height() + 3);
}

// Answers whether a column may change sides. An unknown or locked one is refused. When the answer
// is yes, any sort key resting on that column is first moved to a default, so the list does not
// stay sorted on a column about to be hidden.
bool TFicheEditionDesListes::VokSelectionColonnesSurRequetePassage(uint32_t element)
{
    // Reading the name moves the table, so the position is saved here and put back by
    // DepilerColonne at the single exit. A return added in between would leave the two calls
    // unbalanced.
    EmpilerColonne();
    const std::string nom = fcol::NomDe(element);
    bool accorde = !nom.empty() && std::find(FColonnesVerrouillees.begin(), FColonnesVerrouillees.end(), nom) ==
                                       FColonnesVerrouillees.end();
    if (accorde) {
        TEtatTriListes& e = EtatTriListes();
        // Acts only when the list is of this kind and the key names the moving column. The key is
        // a reference into the shared sort state, so the default is stored there before its column
        // name goes to the list. The last argument tells the first key from the second.
        const auto tri = [&](uint8_t genre, uint8_t& cle, uint8_t defaut, int32_t curseur) {
            if (FGenreListe != genre || !fcol::EstTri(genre, cle, nom))
                return false;
            cle = defaut;
            if (FListe != nullptr)
                FListe->AffecterColonneDeTri(curseur, std::string(NomColonneDIndice(genre, defaut)));
            return true;
        };
        namespace g = GenreListeColonnes;
        const auto prof = [](uint8_t cle) { return NomColonneDIndice(g::Cours, cle) == "ColCoursProf"; };
        tri(g::MEF, e.TriMEF, 1, 1);
        tri(g::Matieres, e.TriMatieres, 3, 1);
        tri(g::Professeurs, e.TriProfesseurs, 2, 1);
        tri(g::Classes, e.TriClasses, 1, 1);
        tri(g::Groupes, e.TriGroupes, 1, 1);
        tri(g::Salles, e.TriSalles, 1, 1);
        // The two course keys never fall back on the same column.
        const uint8_t cours2 = e.TriCours2;
        // Both course keys are read before either changes, so each fallback looks at the other key
        // as it was on entry.
        const uint8_t cours1 = e.TriCours1;
        // If the second key names ColCoursProf, the first falls back to 12, otherwise to 11; the
        // next line does the same the other way round.
        tri(g::Cours, e.TriCours1, prof(cours2) ? 12 : 11, 1);
        tri(g::Cours, e.TriCours2, prof(cours1) ? 12 : 11, 2);
        tri(g::Eleves, e.TriEleves1, 1, 1);
        // Reads the first key after the line above may have reset it: when that key is 1 the
        // second falls back to 2, otherwise to 1.
        tri(g::Eleves, e.TriEleves2, e.TriEleves1 == 1 ? 2 : 1, 2);
        const uint8_t resp2 = e.TriResponsables2;
        const uint8_t resp1 = e.TriResponsables1;
        // The first key prefers 2 and the second 3, each giving way to the other. With the keys at
        // 5 and 2, moving column 5 away sets the first key to 3, because 2 is taken.
        tri(g::Responsables, e.TriResponsables1, resp2 == 2 ? 3 : 2, 1);
        tri(g::Responsables, e.TriResponsables2, resp1 == 3 ? 2 : 3, 2);
    }
    DepilerColonne();
    return accorde;
}

// Writes the state of both panes in full, not just the columns that moved: those on the right get
// the Affichee bit, those on the left lose it. Writing a state that is already there changes
// nothing.
void TFicheEditionDesListes::VokSelectionColonnesListeChange()
{
    TDefinitionColonne* table = fcol::Table();
    if (table == nullptr)
        return;
    // isHidden() tells whether the list itself was hidden. isVisible() would also be false under a
    // hidden parent, and the list would then stay hidden afterwards.
    const bool visible = FListe != nullptr && !FListe->isHidden();
    if (FListe != nullptr)
        FListe->hide();
    {
        // This block ends the guard before RemplirChoixColonnes walks the table under its own.
        XiPositionGuard garde(table);
        for (bool droite : {false, true}) {
            const TListeCardinaux& elements =
                droite ? VokSelectionColonnes->ElementsDestination : VokSelectionColonnes->ElementsOrigine;
            for (uint32_t i = 0; i < elements.Nombre; ++i) {
                std::string nom;
                // The name is taken while the definition is at hand, and the list follows only if
                // the write succeeded, so that table and list stay in step.
                const bool ecrite = ModifierDefinitionColonneNumero(elements.Elements[i], [&](TDefinitionColonne& d) {
                    if (droite)
                        d.Options |= OptionsColonne::Affichee;
                    else
                        d.Options &= static_cast<uint8_t>(~OptionsColonne::Affichee);
                    nom = NomColonne(d);
                });
                if (ecrite && FListe != nullptr)
                    FListe->AfficherColonne(nom, droite);
            }
        }
    }
    if (FListe != nullptr)
        FListe->setVisible(visible);
    RemplirChoixColonnes();
    BtnAnnuler->setEnabled(true);
    if (const auto& redisposer = CrochetsDesColonnes().RedisposerAffichageCourant)
        redisposer();
}

// The list moves first, then its resulting order is copied into the table and the panes are
// refilled from there. Without a list, or with an element that has no name, nothing changes.
void TFicheEditionDesListes::Deplacer(uint32_t source, uint32_t cible)
{
    if (FListe == nullptr)
        return;
    const std::string nomSource = fcol::NomDe(source);
    const std::string nomCible = fcol::NomDe(cible);
    if (nomSource.empty() || nomCible.empty())
        return;
    const bool visible = !FListe->isHidden();
    FListe->hide();
    // With the target at position 2 and the source at 3, the source is sent to 2. The target's
    // place is read before the move, which may shift it.
    FListe->DeplacerColonne(nomSource, FListe->PositionColonneNommee(nomCible));
    EcrirePositions();
    FListe->setVisible(visible);
    RemplirChoixColonnes();
    BtnAnnuler->setEnabled(true);
}

// Covers all the names of the kind, because one move also shifts the columns in between. It uses
// FListe without a test: Deplacer has already checked it.
void TFicheEditionDesListes::EcrirePositions()
{
    TDefinitionColonne* table = fcol::Table();
    if (table == nullptr)
        return;
    XiPositionGuard garde(table);
    const uint8_t contexte = ContexteCourantColonnes();
    for (std::string_view nom : NomsColonnes(FGenreListe))
        ModifierDefinitionColonne(contexte, FGenreListe, nom, [&](TDefinitionColonne& d) {
            // Columns that are not offered keep their position. Giving a number to one at 0 would
            // lift the bar that keeps it out of the chooser.
            if (d.Position == 0 || (d.Options & OptionsColonne::Proposee) == 0)
                return false;
            const int32_t p = FListe->PositionColonneNommee(std::string(nom));
            // Not stored: 0 would drop the column from the next fill, and a negative value would
            // turn into a huge unsigned position.
            if (p <= 0)
                return false;
            d.Position = static_cast<uint32_t>(p);
            return true;
        });
}

void TFicheEditionDesListes::VokSelectionColonnesClicUp(uint32_t inferieur, uint32_t superieur)
{
    Deplacer(inferieur, superieur);
}

void TFicheEditionDesListes::VokSelectionColonnesClicDown(uint32_t inferieur, uint32_t superieur)
{
    Deplacer(superieur, inferieur);
}

// Resets every column of the kind in the current context, including those not offered. The table
// takes the whole set of default widths, the list only the one at the current width index.
void TFicheEditionDesListes::LargeursParDefautClick()
{
    TDefinitionColonne* table = fcol::Table();
    const auto& noms = NomsColonnes(FGenreListe);
    if (table != nullptr && !noms.empty()) {
        XiPositionGuard garde(table);
        const uint8_t contexte = ContexteCourantColonnes();
        const size_t l = IndiceLargeurCourante();
        // The index serves twice: it picks the name and, in the same order, the default widths of
        // that column.
        for (size_t i = 0; i < noms.size(); ++i) {
            const auto largeurs = LargeursParDefautColonne(FGenreListe, static_cast<uint8_t>(i));
            // When the definition could not be written, the list keeps its width too.
            if (!ModifierDefinitionColonne(contexte, FGenreListe, noms[i], [&largeurs](TDefinitionColonne& d) {
                    std::copy(largeurs.begin(), largeurs.end(), d.Largeurs);
                    return true;
                }))
                continue;
            if (FListe != nullptr)
                FListe->AffecterLargeurColonneNommee(std::string(noms[i]), static_cast<int32_t>(largeurs[l]));
        }
        BtnAnnuler->setEnabled(true);
    }
    // This and the new layout take place even when there was no table or no column to reset.
    TerminerSaisieEnCours(true);
    if (const auto& redisposer = CrochetsDesColonnes().RedisposerAffichageCourant)
        redisposer();
}

// The flag has to be set before the dialog is destroyed, as done() restores nothing by itself.
void TFicheEditionDesListes::BtnAnnulerClick()
{
    FAnnule = true;
    done(2);
}

// Restoring after a cancel happens in the destructor, so it waits until fiche is released, once
// the modal run has ended.
void PersonnaliserColonnesListe(TQxSkinListe& liste, uint8_t genreListe, const std::function<void()>& appliquer)
{
    auto fiche = CreerFicheHabillee<TFicheEditionDesListes>(&liste, genreListe, appliquer);
    fiche->AfficherModal();
}

// ---- The parts-of-classes window's lists

namespace fic_colon {

// The five tables are read with a size class less one, so classes 1 to 7 use entries 0 to 6. The
// width class picks the column widths and the font, the height class only the row height.
constexpr int32_t LargeursPartitions[7] = {95, 105, 95, 130, 160, 170, 170};
constexpr int32_t LargeursEffectifs[7] = {43, 50, 50, 55, 55, 55, 55};
constexpr int32_t HauteursLignes[7] = {16, 17, 18, 19, 19, 19, 20};
constexpr int32_t PolicesGrandes[7] = {8, 8, 8, 9, 9, 9, 10};
constexpr int32_t PolicesPetites[7] = {6, 7, 7, 7, 7, 7, 8};

// Sizes either list. For example width class 4, height class 9 and large fonts on the parts list
// give a first column of 130 - 20 = 110, count columns of 55, a 9-point font and, with 9 brought
// down to 7, rows of 20.
void TaillerListeParties(TQxSkinListe* liste, uint8_t largeur, uint8_t hauteur, bool grandesPolices, bool parties)
{
    if (liste == nullptr)
        return;
    // Clamping comes before the subtraction: class 0 becomes 1 and so index 0, where 0 - 1u would
    // wrap to a huge index.
    const size_t l = std::clamp<uint8_t>(largeur, 1, 7) - 1u;
    const size_t h = std::clamp<uint8_t>(hauteur, 1, 7) - 1u;
    const bool visible = !liste->isHidden();
    liste->hide();
    QFont police = liste->font();
    police.setPointSize(grandesPolices ? PolicesGrandes[l] : PolicesPetites[l]);
    liste->setFont(police);
    liste->Liste()->setFont(police);
    liste->AffecterLargeurColonne(1, LargeursPartitions[l] - (parties ? 20 : 0));
    // Only the parts list has count columns here; its first column gave up 20 pixels above, and
    // the third is sized only if it exists.
    if (parties) {
        liste->AffecterLargeurColonne(2, LargeursEffectifs[l]);
        if (liste->NombreColonnes() > 2)
            liste->AffecterLargeurColonne(3, LargeursEffectifs[l]);
    }
    liste->Liste()->SetDefaultRowHeight(HauteursLignes[h]);
    liste->setVisible(visible);
}

} // namespace fic_colon

void AppliquerTailleListePartitions(TQxSkinListe* liste, uint8_t classeLargeur, uint8_t classeHauteur,
                                    bool grandesPolices)
{
    fcol::TaillerListeParties(liste, classeLargeur, classeHauteur, grandesPolices, false);
}

void AppliquerTailleListePartiesDivision(TQxSkinListe* liste, uint8_t classeLargeur, uint8_t classeHauteur,
                                         bool grandesPolices)
{
    fcol::TaillerListeParties(liste, classeLargeur, classeHauteur, grandesPolices, true);
}

void InscrireFicheEditionDesListes(
    std::function<void(TQxSkinListe* liste, int32_t genreListe, std::function<void()> appliquer)>& personnaliser,
    std::function<void(TQxSkinListe& liste, const std::function<void()>& appliquer)>& personnaliserCours)
{
    VOK_UNITE_INSCRITE();
    // Takes a pointer and does nothing on null, since the chooser needs a reference. The kind is
    // narrowed to 8 bits, so it has to lie between 0 and 255.
    personnaliser = [](TQxSkinListe* liste, int32_t genreListe, std::function<void()> appliquer) {
        if (liste != nullptr)
            PersonnaliserColonnesListe(*liste, static_cast<uint8_t>(genreListe), appliquer);
    };
    // The kind is fixed to the course list, and a reference leaves no null case to handle.
    personnaliserCours = [](TQxSkinListe& liste, const std::function<void()>& appliquer) {
        PersonnaliserColonnesListe(liste, GenreListeColonnes::Cours, appliquer);
    };
}
