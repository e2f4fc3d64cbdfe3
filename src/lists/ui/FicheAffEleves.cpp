/*
 * Lists students in a panel and lets the user sort, add and remove them. Entrer installs an
 * adapter as the display of the student genre, then Actualiser works out which element is shown,
 * sets what the user may edit, has Remplir collect the students and Trier order them. FEleves ties
 * the parts together: list row r stands for FEleves[r - 1], and drawing, hints and selection go
 * through it. The sort column and the option ranks are static, so they outlast the window.
 * SupprimerOuDeposer and AjouterEleves change the data and then call Actualiser to rebuild the
 * rows.
 */
#include "lists/ui/FicheAffEleves.h"

#include "lists/ui/FicPiecesFenetres.h"
#include "lists/ElevesEtLiens.h"
#include "lists/WinAffClasse.h"
#include "lists/LignesListe.h"
#include "lists/WinAffEleve.h"
#include "lists/WinAffGroupe.h"
#include "lists/WinAffPartieDeClasse.h"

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
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/Eleves.h"
#include "model/records/Groupes.h"
#include "model/records/OperationsEleves.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsRessourceEleve.h"

#include <QtCore/QPointer>
#include <QtGui/QCursor>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace fiche_aff_eleves {

// Both are handed by address to the base class in the constructor. The QPointer turns null by
// itself once the window is destroyed.
QPointer<TFormAffichageVOK> Instance;
bool Affichee = false;
// These index InfosGenre. The Element values below are a separate numbering for what a selection
// code resolves to: a class is 3 here but 2 there, so the two sets must not be mixed.
constexpr uint8_t GenreEleves = 4, GenreClasses = 3, GenreGroupes = 5;
constexpr uint8_t ElementGroupe = 1, ElementClasse = 2, ElementPartie = 3;
namespace C = ColonneEleve;

// Ties a list column's name to its ColonneEleve index, its starting width and the translation key
// of its title.
struct TColonne {
    const char* Nom;
    uint8_t Index;
    int32_t Largeur;
    const char* Titre;
};
constexpr TColonne Colonnes[] = {
    {"ColEleveNom", C::Nom, 100, "FicAffPartiesNomEleve"},
    {"ColEleveNaissance", C::Naissance, 60, "FicAffPartiesDateNaissanceEleve"},
    {"ColEleveClasse", C::Classe, 70, "FicAffPartiesClasseEleve"},
    {"ColEleveOption1", C::Option1, 70, "FicAffPartiesOptionsEleve"},
    {"ColEleveOption2", C::Option2, 70, "FicAffPartiesOptionsEleve"},
    {"ColEleveOption3", C::Option3, 70, "FicAffPartiesOptionsEleve"},
    {"ColEleveAutresOptions", C::AutresOptions, 70, "FicAffElevesAutresOptions"},
};
// One width for each of the seven width steps, as GetTailleNecessaire clamps the step to 1..7 and
// subtracts 1. Step 3 gives 90 for the name and class columns and 80 for the option columns.
constexpr std::array<int32_t, 7> LargeursNoms = {70, 80, 90, 110, 125, 140, 155};
constexpr std::array<int32_t, 7> LargeursOptions = {60, 70, 80, 90, 100, 110, 120};

uint8_t IndexDeNom(const std::string& nom)
{
    for (const TColonne& c : Colonnes)
        if (nom == c.Nom)
            return c.Index;
    // An unknown name yields 0, the value ColonneDeTri also starts with.
    return 0;
}

// 1, 2 or 3 for the option columns, else 0.
int32_t OrdreColonneOption(uint8_t colonne)
{
    // Relies on Option1 to Option3 being consecutive indexes: Option2 gives 2. Callers subtract 1
    // to index RangsOptions.
    return colonne >= C::Option1 && colonne <= C::Option3 ? colonne - C::Option1 + 1 : 0;
}

// Students without the value come last.
std::string OuZ(const std::string& s) { return s.empty() ? std::string("zzzz") : s.substr(0, 40); }

// Adapter through which InfosGenre reaches the window. It is shared and may outlive the window, so
// it holds a QPointer and each method answers with nothing, null or 0 once the window is gone.
class TInterfaceEleves : public TAffichageListeParDefaut {
public:
    explicit TInterfaceEleves(TFicheAffEleves* f) : FFiche(f) {}
    void LireSelection(TListeCardinaux& selection) override
    {
        ReinitialiserListeCardinaux(selection);
        if (FFiche != nullptr && FFiche->EleveSelectionne() != 0)
            AjouterDansListeTrieeSansDoublon(FFiche->EleveSelectionne(), selection);
    }
    void Actualiser(bool) override
    {
        if (FFiche != nullptr)
            FFiche->Actualiser(1);
    }
    TQxSkinListe* Liste() override { return FFiche != nullptr ? FFiche->ListeEleve() : nullptr; }
    int32_t ElementsAffiches(std::vector<uint32_t>& e) override { return FFiche ? FFiche->ElementsAffiches(e) : 0; }
    // Same answer as ElementsAffiches, because each student in FEleves has its own row.
    int32_t TousLesElements(std::vector<uint32_t>& e) override { return FFiche ? FFiche->ElementsAffiches(e) : 0; }
    int32_t ElementsSelectionnes(std::vector<uint32_t>& e) override { return FFiche ? FFiche->ElementsSelectionnes(e) : 0; }

private:
    QPointer<TFicheAffEleves> FFiche;
};

} // namespace fiche_aff_eleves
namespace faev = fiche_aff_eleves;

CrochetsFicheAffEleves& CrochetsDeLaFicheAffEleves()
{
    // Created on the first call and the same object afterwards, so functions set on it stay in
    // place for later callers.
    static CrochetsFicheAffEleves crochets;
    return crochets;
}

bool PolicesAgrandies()
{
    const auto& agrandies = CrochetsDeLaFicheAffEleves().PolicesAgrandies;
    // The empty case is tested first because calling an empty std::function throws.
    return !agrandies || agrandies();
}

void DessinerCreationRessource(TVokStringList* liste, int32_t, int32_t, QRect& rect, uint8_t)
{
    if (QPainter* p = liste->Canvas())
        EcrireLibelleCreation(*p, rect, 3, TexteTraduit("WinAffRessourceAjouter"), PolicesAgrandies() ? 8 : 7);
}

bool FicheAffElevesAffichee() { return faev::Affichee; }
// Null when no window exists, so callers must test the result.
TFicheAffEleves* FicheAffEleves() { return qobject_cast<TFicheAffEleves*>(faev::Instance.data()); }

uint8_t& TFicheAffEleves::ColonneDeTri()
{
    // Shared by successive windows, so a new one opens with the last sort used. Entrer replaces a
    // value it cannot sort by.
    static uint8_t colonne = 0;
    return colonne;
}

std::array<uint32_t, 3>& TFicheAffEleves::RangsOptions()
{
    // Slot i holds the rank shown by option column i + 1. The ranks are independent of the column
    // numbers: {1, 4, 3} makes the second column show option 4.
    static std::array<uint32_t, 3> rangs = {1, 2, 3};
    return rangs;
}

// Builds the panel, title and list, then wires the list's callbacks, most of which turn a row
// number into a student through FEleves.
TFicheAffEleves::TFicheAffEleves(QWidget* parent)
    : TFicheAffichagePanneau(&faev::Instance, &faev::Affichee, QStringLiteral("PanelEleves"), parent)
{
    FInterface = std::make_shared<faev::TInterfaceEleves>(this);
    FTitre = TitreNomme(FPanneau, QStringLiteral("PanelTitreEleve"), "FicAffElevesBanniere");
    FPanelListe = PanneauNomme(FPanneau, QStringLiteral("PanelListeEleve"));
    FListe = ListeNommee(FPanelListe, QStringLiteral("ListeEleve"));
    FListe->SetScrollBars(TScrollStyle::ssVertical);
    FListe->Liste()->LibelleCreationCourt = TraduireCle("FicAffElevesCreationCourt");
    FListe->Liste()->LibelleCreationLong = TraduireCle("FicAffElevesCreationLong");
    FMenuOptions = new QMenu(this);

    const auto acceder = [this](QObject*, TListCoord c) {
        // Turns a grid row into a student row counted from 1: with two fixed rows, grid row 2
        // gives 1 and grid row 5 gives 4. The cell drawing routine reads this field instead of its
        // own row argument.
        FLigneCourante = c.Y - FListe->Liste()->FixedRows() + 1;
        return false;
    };
    FListe->SurAccederAuPremier = acceder;
    FListe->SurAvancer = acceder;
    FListe->SurSelection = [this](QObject*) {
        // Only the first selected row counts. A row outside FEleves, or no selection at all,
        // leaves 0, which the other methods read as no student.
        const uint32_t r = FListe->NombreLignesSelectionnees() > 0 ? FListe->LigneSelectionnee(1) : 0;
        FEleveSelectionne = r >= 1 && r <= FEleves.size() ? FEleves[r - 1] : 0;
    };
    FListe->SurTrierColonnes = [this](QObject*, TypeTrisChanges) {
        // The list knows its columns by name, the sort by index. The index must be stored before
        // Trier, which reads it for each key.
        ColonneDeTri() = faev::IndexDeNom(FListe->ColonneDeTri(1));
        Trier();
    };
    FListe->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne&, int32_t&) {
        const uint32_t eleve = ligne >= 1 && ligne <= FEleves.size() ? FEleves[ligne - 1] : 0;
        return TexteCellule(eleve, faev::IndexDeNom(FListe->NomColonneVisible(int32_t(colonne))));
    };
    FListe->SurAccederInfoFantome = [this](QObject*, int32_t, int32_t) { return TexteCellule(FEleveSelectionne, faev::C::Nom); };
    FListe->SurAccederCouleursFantome = [this](QObject*, TColor& fond, TColor& forme) {
        forme = clWhite;
        fond = 0x008000;
        if (::ModeConsultation())
            return;
        const QPoint p = QCursor::pos();
        // Over its own list the drag image keeps the default colour. Elsewhere the colour tells a
        // part that can take the student from a point where dropping removes the student.
        if (FListe->rect().contains(FListe->mapFromGlobal(p)))
            return;
        fond = CibleDepot(p) != 0 ? TColor(0x008000) : TColor(0x0000FF);
    };
    // The pointer position at the moment of the call decides between moving the student to a part
    // and removing the student.
    FListe->SurSuppression = [this](QObject*) { SupprimerOuDeposer(QCursor::pos()); };
    FListe->SurRequeteSuppression = [](QObject*, TListCoord) { return !::ModeConsultation(); };
    // Deleting, modifying and creating share one condition: they are refused in consultation mode.
    FListe->SurRequeteModification = FListe->SurRequeteSuppression;
    FListe->SurRequeteCreation = FListe->SurRequeteSuppression;
    FListe->OnMouseDown = [this](QObject*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int32_t x, int32_t y) {
        // Row 0 holds the titles. MenuOptions itself ignores columns that are not option columns.
        if (bouton == Qt::LeftButton && FListe->Liste()->CelluleAuPoint(x, y).Y == 0)
            MenuOptions(x);
    };
    // Must follow the callbacks above: in consultation mode DeclarerColonnes clears two of them,
    // and assigning them later would bring them back.
    DeclarerColonnes();
}

TFicheAffEleves::~TFicheAffEleves()
{
    // Covers a window destroyed while still shown. The genre gets its former display back only if
    // this window's adapter is still the one installed, so a display that has since taken its
    // place is left alone.
    if (faev::Instance == this && faev::Affichee)
        if (InfosGenre(faev::GenreEleves).Affichage == FInterface)
            InfosGenre(faev::GenreEleves).Affichage = FAffichagePrecedent ? FAffichagePrecedent : TAffichageListeParDefaut::Instance();
}

void TFicheAffEleves::DeclarerColonnes()
{
    const bool consultation = ::ModeConsultation();
    FListe->SupprimerColonnes();
    for (const faev::TColonne& c : faev::Colonnes) {
        const uint8_t index = c.Index;
        // Stays empty except for the name column outside consultation mode, so the creation
        // caption is drawn once in the row.
        TRoutineDessinColonne creation;
        if (!consultation && index == faev::C::Nom)
            creation = DessinerCreationRessource;
        FListe->AjouterColonne(
            c.Nom, c.Largeur, [this](TVokStringList* l, int32_t colonne, int32_t, QRect& rect, TListVokDrawState) {
                DessinerTitre(l, colonne, rect);
            },
            creation,
            [this, index](TVokStringList* l, int32_t, int32_t, QRect& rect, TListVokDrawState etat) {
                // A current row of 0 becomes -1 and wraps to a huge size_t, so the single upper
                // bound test below also rejects rows before the first student.
                const size_t r = size_t(FLigneCourante - 1);
                QPainter* p = l->Canvas();
                if (r >= FEleves.size() || p == nullptr)
                    return;
                p->save();
                if (faev::OrdreColonneOption(index) != 0 && (etat & gdSelected) == 0 && !::ModeConsultation())
                    p->fillRect(rect, QCouleur(TQxSkinListe::CouleurFondListe(l)));
                EcrireTexteCellule(*p, rect, 3, 2, QString::fromStdString(TexteCellule(FEleves[r], index)),
                                   DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS);
                p->restore();
            },
            consultation ? TRoutineSaisieColonne()
                         : [this](TVokStringList* l, int32_t, int32_t ligne, TypeToucheDeValidation&, bool& continuer) {
                               continuer = false;
                               // With two fixed rows this is grid row 1, the creation row. Student
                               // rows do nothing here, since their cells are not edited in place.
                               if (ligne == l->FixedRows() - 1)
                                   AjouterEleves();
                           },
            std::string());
    }
    TVokStringList* l = FListe->Liste();
    l->SetVokOptions(consultation ? TVokOptions(0) : TVokOptions(AvecCreation | AvecSuppression));
    // The title row alone, or the title row and the creation row. FLigneCourante and the entry
    // routine are computed from this count.
    l->SetFixedRows(consultation ? 1 : 2);
    if (consultation) {
        FListe->SurSuppression = nullptr;
        FListe->SurAccederInfoFantome = nullptr;
    }
}

// ---- Texts and sort

std::string TFicheAffEleves::TexteCellule(uint32_t eleve, uint8_t colonne)
{
    void* h = cadre::Handle(TableEleve);
    if (eleve == 0 || h == nullptr)
        return {};
    // The helpers in the lambda take no student number and work on the current record, so they
    // belong inside this call.
    return SurArticleLu(h, eleve, std::string(), [&]() -> std::string {
        if (colonne == faev::C::Nom)
            return NomAffichageEleveCourant();
        // The column shows the option of its chosen rank, not of its own position.
        if (const int32_t o = faev::OrdreColonneOption(colonne))
            return OptionEleveCourant(RangsOptions()[size_t(o - 1)]);
        if (colonne == faev::C::AutresOptions) {
            const auto& r = RangsOptions();
            // Leaves out the three ranks already on display, so changing one rank also changes the
            // text of this column.
            return MatieresEleveCourantHorsListe({r[0], r[1], r[2]});
        }
        return TexteColonneEleve(colonne);
    });
}

// Each column gives a text key, so Trier needs a single comparison. Missing values become "zzzz",
// which sorts after digits and ordinary names.
std::string TFicheAffEleves::CleTri(uint32_t eleve, uint8_t colonne)
{
    void* h = cadre::Handle(TableEleve);
    if (eleve == 0 || h == nullptr)
        return "zzzz";
    return SurArticleLu(h, eleve, std::string("zzzz"), [&]() -> std::string {
        const auto* e = cadre::Article<TEleve>(TableEleve);
        switch (colonne) {
        case faev::C::Nom: return NomEleveCourant().substr(0, 40);
        case faev::C::Naissance: {
            if (e->Date <= 0)
                return "zzzz";
            // Day numbers in a fixed width order as the dates do.
            char texte[16];
            // Text comparison needs the leading zeros: 9999 and 10000 become "00009999" and
            // "00010000", while unpadded "9999" would come after "10000". The floor drops the
            // fraction of a day.
            std::snprintf(texte, sizeof texte, "%08ld", long(std::floor(e->Date)));
            return texte;
        }
        // The student's name follows the class name, so classmates come out in name order. The cut
        // to 40 characters applies to the joined text.
        case faev::C::Classe: return (NomClasseEleveCourant() + NomEleveCourant()).substr(0, 40);
        case faev::C::Option1:
        case faev::C::Option2:
        case faev::C::Option3:
        // The key is the displayed text, so the order follows the ranks currently chosen.
        case faev::C::AutresOptions: return faev::OuZ(TexteCellule(eleve, colonne));
        default: return "zzzz";
        }
    });
}

void TFicheAffEleves::Trier()
{
    // Keys are computed once per student beforehand, because each one reads a record and a sort
    // compares the same student many times.
    std::vector<std::pair<std::string, uint32_t>> cles;
    cles.reserve(FEleves.size());
    for (uint32_t e : FEleves)
        cles.emplace_back(CleTri(e, ColonneDeTri()), e);
    // Only the keys are compared, and equal ones keep their previous order: sorting by name and
    // then by an option leaves names in order within each option.
    std::stable_sort(cles.begin(), cles.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < cles.size(); ++i)
        FEleves[i] = cles[i].second;
    // After sorting, the same row may hold another student, so the selection is cleared and found
    // again by student number.
    FListe->ViderSelection();
    const auto it = std::find(FEleves.begin(), FEleves.end(), FEleveSelectionne);
    if (it != FEleves.end())
        FListe->SelectionnerLigne(uint32_t(it - FEleves.begin()) + 1);
    FListe->Liste()->update();
}

void TFicheAffEleves::ChoisirRangOption(int32_t colonneOption, uint32_t rang)
{
    // The upper rank matches the twelve entries offered by MenuOptions.
    if (colonneOption < 1 || colonneOption > 3 || rang < 1 || rang > 12)
        return;
    RangsOptions()[size_t(colonneOption - 1)] = rang;
    // Called whatever the sort column is: a new rank may change the keys, and Trier also repaints
    // the list.
    Trier();
}

void TFicheAffEleves::MenuOptions(int32_t x)
{
    const uint8_t index = faev::IndexDeNom(FListe->NomColonneAuPoint(x));
    const int32_t o = faev::OrdreColonneOption(index);
    if (o == 0)
        return;
    // One menu serves the three option columns. Clearing it deletes the actions it owns, and their
    // connections with them.
    FMenuOptions->clear();
    for (uint32_t rang = 1; rang <= 12; ++rang) {
        QAction* a = FMenuOptions->addAction(QString::fromStdString(TraduireCleFormat("FicLstSelectionOption_I", {int64_t(rang)})));
        a->setCheckable(true);
        a->setChecked(RangsOptions()[size_t(o - 1)] == rang);
        // popup returns at once, so the choice arrives after this method has ended. The column and
        // rank are therefore captured by value.
        QObject::connect(a, &QAction::triggered, this, [this, o, rang] { ChoisirRangOption(o, rang); });
    }
    // Opens at the left edge of the clicked column, 20 pixels below the top of the list.
    FMenuOptions->popup(FListe->mapToGlobal(QPoint(FListe->AbscisseColonne(FListe->NomColonneAuPoint(x)), 20)));
}

void TFicheAffEleves::DessinerTitre(TVokStringList* liste, int32_t colonne, QRect& rect)
{
    QPainter* p = PinceauGras(liste);
    if (p == nullptr)
        return;
    // The title is looked up through the visible column's name, so it follows the column rather
    // than a fixed position. The drawing index starts at 0 and ColonneVisible is given one more.
    const std::string nom = liste->NomColonne(liste->ColonneVisible(colonne + 1));
    const uint8_t index = faev::IndexDeNom(nom);
    std::string texte;
    if (const int32_t o = faev::OrdreColonneOption(index)) {
        const int64_t rang = RangsOptions()[size_t(o - 1)];
        texte = TraduireCleFormat("FicLstSelectionOption_I", {rang});
        // Keeps 16 pixels free: in a 70 pixel column, a long title wider than 54 pixels gives way
        // to the short form.
        if (QFontMetrics(p->font()).horizontalAdvance(QString::fromStdString(texte)) > rect.width() - 16)
            texte = TraduireCleFormat("FicAffElevesCourtOption_I", {rang});
    } else {
        for (const faev::TColonne& c : faev::Colonnes)
            if (c.Index == index)
                texte = TraduireCle(c.Titre);
    }
    EcrireTexteCellule(*p, rect, 3, 2, QString::fromStdString(texte), DT_CENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    p->restore();
}

// ---- Display operations

void TFicheAffEleves::Entrer()
{
    faev::Affichee = true;
    TypeInfosListe& infos = InfosGenre(faev::GenreEleves);
    // Without this test a second Entrer would save the window's own adapter as the previous
    // display, and Sortir would then put it back.
    if (infos.Affichage != FInterface)
        FAffichagePrecedent = infos.Affichage;
    infos.Affichage = FInterface;
    // The first showing, or a column this list has no sort for: by name.
    const uint8_t tri = ColonneDeTri();
    if (tri != faev::C::Nom && tri != faev::C::Naissance && tri != faev::C::Classe && faev::OrdreColonneOption(tri) == 0)
        ColonneDeTri() = faev::C::Nom;
    // The list keeps its own sort column, so the remembered one is copied to it by name.
    for (const faev::TColonne& c : faev::Colonnes)
        if (c.Index == ColonneDeTri())
            FListe->AffecterColonneDeTri(1, c.Nom);
    AjusterColonnesOptionsEleves(GenreCourant());
    Actualiser(1);
}

void TFicheAffEleves::Sortir()
{
    TypeInfosListe& infos = InfosGenre(faev::GenreEleves);
    // Nothing is put back if another display has been installed meanwhile. The default instance
    // stands in when there was no previous one, because Affichage is used elsewhere without a null
    // test.
    if (infos.Affichage == FInterface) {
        infos.Affichage->Vider();
        infos.Affichage = FAffichagePrecedent ? FAffichagePrecedent : TAffichageListeParDefaut::Instance();
    }
    FAffichagePrecedent.reset();
    FEleves.clear();
    TFicheAffichagePanneau::Sortir();
}

bool TFicheAffEleves::LocaliserPremier(uint32_t code, uint32_t& ressource, uint32_t& element, uint8_t& genre) const
{
    const uint8_t g = GenreCourant();
    // The list on display is asked first, and the group decoding below serves only when it cannot
    // place the code.
    if (TElementLocalise e; LocaliserElementAffiche(g, code, e)) {
        ressource = e.Ressource;
        element = e.Element;
        genre = e.GenreElement;
        return true;
    }
    // No group list shown: a group code names its element itself.
    uint8_t gl = 0;
    return g == faev::GenreGroupes && DecoderCodeGroupe(code, ressource, gl, element, genre);
}

void TFicheAffEleves::Remplir()
{
    FEleves.clear();
    void* h = cadre::Handle(TableEleve);
    if (h == nullptr)
        return;
    // Student numbers already added, kept sorted for binary search, while FEleves keeps the order
    // of the walk. A student belonging to two selected parts is found here the second time and
    // gets one row.
    std::vector<uint32_t> vus;
    auto ajouter = [&](uint8_t genre, uint32_t ressource) {
        ParcourirElevesDeRessource(genre, ressource, [&] {
            const uint32_t e = NumeroEleveCourant();
            const auto it = std::lower_bound(vus.begin(), vus.end(), e);
            if (e != 0 && (it == vus.end() || *it != e)) {
                vus.insert(it, e);
                FEleves.push_back(e);
            }
            return false;
        });
    };
    auto groupe = [&](uint32_t g) {
        ParcourirComposantesDuGroupe(
            g,
            [&](const TVisiteRessource& v) {
                // Only classes and parts are expanded. Components of another genre add no rows.
                if (v.Genre == faev::ElementClasse || v.Genre == faev::ElementPartie)
                    ajouter(v.Genre, v.Ressource);
                return false;
            },
            nullptr);
    };
    XiPositionGuard garde(h);
    // The designated part wins over the shown group, and both win over the selection. Actualiser
    // tests them in the same order, which keeps the banner and the rows about the same element.
    if (PartieDesigneeActive() != 0) {
        ajouter(faev::ElementPartie, PartieDesigneeActive());
        return;
    }
    if (GroupeAfficheActif() != 0) {
        groupe(GroupeAfficheActif());
        return;
    }
    const TListeCardinaux& selection = InfosGenre(GenreCourant()).Selection;
    for (uint32_t i = 0; i < selection.Nombre; ++i) {
        uint32_t ressource = 0, element = 0;
        uint8_t genre = 0;
        // A code that cannot be placed is skipped and the rest of the selection is still listed.
        if (!LocaliserPremier(selection.Elements[i], ressource, element, genre))
            continue;
        if (genre == faev::ElementGroupe)
            groupe(element);
        else if (genre == faev::ElementClasse || genre == faev::ElementPartie)
            ajouter(genre, element);
    }
}

void TFicheAffEleves::Actualiser(int32_t)
{
    FListe->ViderSelection();
    const TListeCardinaux& selection = InfosGenre(GenreCourant()).Selection;
    const uint32_t partie = PartieDesigneeActive(), groupe = GroupeAfficheActif();
    // With nothing to show, the element fields go back to 0, the list is hidden and the title asks
    // for a selection.
    if (selection.Nombre == 0 && partie == 0 && groupe == 0) {
        FEleves.clear();
        FRessource = FElement = 0;
        FGenreElement = 0;
        FPanelListe->hide();
        FTitre->SetCaption(QString::fromStdString(
            " " + TraduireCle(RessourceCourante().Genre == 2 ? "FicAffPartiesSelectionnezUneClasseOuPartie"
                                                             : "FicAffPartiesSelectionnezUnGroupe")));
        Disposer();
        return;
    }
    if (partie != 0) {
        FGenreElement = faev::ElementPartie;
        FElement = partie;
        FRessource = ClasseDePartie(partie);
        FGenreListe = 2;
    } else if (groupe != 0) {
        FGenreElement = faev::ElementGroupe;
        FElement = FRessource = groupe;
        FGenreListe = 1;
    } else {
        // Zeroed first, so that a code that cannot be placed leaves genre 0, for which adding is
        // not allowed. With several elements selected, the first alone fills these fields.
        FRessource = FElement = 0;
        FGenreElement = 0;
        LocaliserPremier(selection.Elements[0], FRessource, FElement, FGenreElement);
        FGenreListe = GenreCourant();
    }
    // Students go only into a class, or a part shown alone among the groups.
    const bool ajout = !::ModeConsultation() &&
                       RefusAjoutElevesViaParties({GenreCourant() == faev::GenreGroupes, FGenreElement == faev::ElementPartie,
                                                   GenreCourant() == faev::GenreGroupes ? selection.Nombre : 0,
                                                   FGenreElement == faev::ElementGroupe ? FElement : FRessource})
                           .empty() &&
                       (FGenreElement == faev::ElementClasse || FGenreElement == faev::ElementPartie);
    TVokStringList* l = FListe->Liste();
    // The creation row stays even when adding is refused, so that using it lets AjouterEleves show
    // the reason. Only deletion is withdrawn.
    if (!::ModeConsultation())
        l->SetVokOptions(ajout ? TVokOptions(AvecCreation | AvecSuppression) : TVokOptions(AvecCreation));
    FPanelListe->show();
    std::string banniere;
    const bool un = selection.Nombre == 1 || partie != 0 || groupe != 0;
    if (un) {
        const std::string nom = FGenreElement == faev::ElementPartie   ? NomPartie(FElement, 0)
                                : FGenreElement == faev::ElementGroupe ? groupes::NomGroupe(FElement)
                                                                      : NomClasse(FElement);
        banniere = nom + " - " + TraduireCle("WinConstEleves");
    }
    Remplir();
    // Several elements get a count instead of a name: two groups and a class give 2, 0 and 1 with
    // a total of 3. Codes that cannot be placed count only in the total.
    if (!un) {
        int32_t groupesN = 0, partiesN = 0, classesN = 0;
        for (uint32_t i = 0; i < selection.Nombre; ++i) {
            uint32_t r = 0, e = 0;
            uint8_t g = 0;
            if (LocaliserPremier(selection.Elements[i], r, e, g))
                (g == faev::ElementGroupe ? groupesN : g == faev::ElementPartie ? partiesN : classesN)++;
        }
        banniere = TitreAvecDecompte(GenreCourant(), FGenreElement == faev::ElementPartie ? 3 : FGenreElement == 1 ? 1 : 2,
                                     groupesN, partiesN, classesN, int32_t(selection.Nombre));
    }
    // The row count is set before Trier, which selects a row by its number.
    FListe->InitialiserLignes(int32_t(FEleves.size()), 2, 0);
    FTitre->SetCaption(QString::fromStdString(banniere));
    Trier();
    Disposer();
}

int32_t TFicheAffEleves::ElementsAffiches(std::vector<uint32_t>& elements) const
{
    elements = FEleves;
    return int32_t(elements.size());
}

int32_t TFicheAffEleves::ElementsSelectionnes(std::vector<uint32_t>& elements) const
{
    elements.clear();
    if (FEleveSelectionne != 0)
        elements.push_back(FEleveSelectionne);
    return int32_t(elements.size());
}

// ---- Removal, drop and addition

uint32_t TFicheAffEleves::CibleDepot(QPoint ecran) const
{
    // A drop needs a shown class, the class list as current display with its parts unfolded, and a
    // selected student.
    if (FGenreElement != faev::ElementClasse || GenreCourant() != faev::GenreClasses || !DeploiementClasses ||
        FEleveSelectionne == 0)
        return 0;
    // The class list belongs to another display, so the screen point is converted to that list's
    // own viewport before its rows are searched.
    TQxSkinListe* classes = InfosGenre(faev::GenreClasses).Affichage->Liste();
    if (classes == nullptr)
        return 0;
    TVokStringList* l = classes->Liste();
    const QPoint local = l->viewport()->mapFromGlobal(ecran);
    if (!l->viewport()->rect().contains(local))
        return 0;
    const TListCoord c = l->CelluleAuPoint(local.x(), local.y());
    if (c.Y < l->FixedRows())
        return 0;
    // Elements count from 1 below the fixed rows: with two fixed rows, grid row 2 is element 1.
    const uint32_t code = ElementALaPositionClasses(ContenuListeClasses, uint32_t(c.Y - l->FixedRows() + 1));
    uint32_t classe = 0, partie = 0;
    uint8_t gr = 0, ge = 0;
    // Only rows of parts accept a drop; a class row gives 0.
    if (!DecoderElementClasse(code, classe, gr, ge, partie) || ge != faev::ElementPartie)
        return 0;
    // The part must belong to the student's own class.
    return ClasseDePartie(partie) == ClasseDeEleve(FEleveSelectionne) ? partie : 0;
}

void TFicheAffEleves::SupprimerOuDeposer(QPoint ecran)
{
    if (::ModeConsultation() || FEleveSelectionne == 0)
        return;
    bool fait = false;
    // The drop target is tested first, because a point without one means removal. For a shown
    // group none of the branches applies and nothing changes.
    if (const uint32_t cible = CibleDepot(ecran))
        fait = AjouterEleveALaPartie(FEleveSelectionne, cible);
    else if (FGenreElement == faev::ElementClasse)
        fait = SupprimerEleveDeSaClasse(FEleveSelectionne);
    else if (FGenreElement == faev::ElementPartie)
        fait = SupprimerEleveDeLaPartie(FEleveSelectionne, FElement);
    // A refused or failed operation leaves the base unmarked and the rows as they are.
    if (!fait)
        return;
    MarquerBaseModifiee();
    if (TQxSkinListe* l = InfosGenre(GenreCourant()).Affichage->Liste())
        l->Liste()->update();
    Actualiser(1);
}

void TFicheAffEleves::AjouterEleves()
{
    if (::ModeConsultation())
        return;
    const TListeCardinaux& selection = InfosGenre(GenreCourant()).Selection;
    // Same test as in Actualiser, repeated because the creation row can be used even when adding
    // is refused. The result is a translation key, and an empty one means adding is allowed.
    const std::string refus = RefusAjoutElevesViaParties(
        {GenreCourant() == faev::GenreGroupes, FGenreElement == faev::ElementPartie,
         GenreCourant() == faev::GenreGroupes ? selection.Nombre : 0, FGenreElement == faev::ElementGroupe ? FElement : FRessource});
    if (!refus.empty()) {
        AfficherMessage(true, TraduireCle(refus),
                        refus == "WinAffElevePasEleve" ? std::string() : TraduireCle("WinAffEleveTitreAjoutDElevesAuGroupeViaLesParties"),
                        true, 0, BoutonsMessage::OK, 0);
        return;
    }
    if (FGenreElement != faev::ElementClasse && FGenreElement != faev::ElementPartie)
        return;
    const auto& choisir = CrochetsDeLaFicheAffEleves().ChoisirEleves;
    if (!choisir)
        return;
    // The genre passed is the element numbering, 2 for a class and 3 for a part, and FElement is
    // that class or part. An empty answer changes nothing.
    const std::vector<uint32_t> eleves = choisir(QCursor::pos(), TraduireCle("FicLstSelectionSelectionnez"), FGenreElement, FElement);
    if (eleves.empty())
        return;
    AjouterElevesARessource(eleves, FElement, FGenreElement);
    RafraichirAffichageCourant();
    Actualiser(1);
}

// ---- Sizes and layout

void TFicheAffEleves::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t&)
{
    FTailles = tailles;
    // Steps outside 1..7 are brought to the nearest end, so 0 uses the first width and 9 the last.
    const size_t c = size_t(std::clamp<int32_t>(tailles.EtapeLargeur, 1, 7) - 1);
    FListe->AffecterLargeurColonneNommee("ColEleveNom", faev::LargeursNoms[c]);
    FListe->AffecterLargeurColonneNommee("ColEleveClasse", faev::LargeursNoms[c]);
    for (const char* n : {"ColEleveOption1", "ColEleveOption2", "ColEleveOption3", "ColEleveAutresOptions"})
        FListe->AffecterLargeurColonneNommee(n, faev::LargeursOptions[c]);
    // The width comes in as the space offered and goes out no larger than the columns need. The
    // height is left unchanged.
    largeur = std::min(largeur, FListe->LargeurNecessaire());
}

void TFicheAffEleves::Disposer()
{
    const int32_t w = FPanneau->width(), h = FPanneau->height();
    FTitre->setGeometry(0, 0, w, 20);
    // The title takes 20 pixels and a gap of 6 follows. In a panel 20 pixels high the list gets
    // height 0 instead of -6.
    FPanelListe->setGeometry(0, 26, w, std::max(0, h - 26));
    FListe->setGeometry(FPanelListe->rect());
}

void InscrireFicheAffEleves()
{
    faev::Affichee = false;
    // Registers a factory under the class name, so no window is built until one is asked for.
    InscrireClasseAffichage("TFicheAffEleves", [] { return std::make_unique<TFicheAffEleves>(); });
}
