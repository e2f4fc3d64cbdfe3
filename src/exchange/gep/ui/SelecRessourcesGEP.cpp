/*
 * Lets the user pick a GEP subject, teacher, class or group in a modal list. A genre record
 * describes each kind: where its records come from, how a cell reads and how a match is
 * recognised; the selector turns it into rows, and the window calls the selector back to fill,
 * draw and validate. Rows are held as record numbers in FLignes, with 0 for the "none" row, so a
 * choice survives a refill even when its row moves. The compatible-group selector adds division
 * rows under each group, which can be seen but not chosen. The last function installs these
 * dialogs as hooks for the correspondence rules.
 */
#include "exchange/gep/ui/SelecRessourcesGEP.h"

#include "controls/lists/QxSelec.h"
#include "controls/lists/QxSelecStd.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/gep/WinGEP.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Groupes.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinGroupeGEP.h"

#include <algorithm>
#include <cctype>

namespace {

std::string ChampGEP(const cadre::Table& t, uint32_t n, size_t membre, size_t largeur)
{
    return cadre::Texte(t, n, uint16_t(membre), uint32_t(largeur));
}

// Works byte by byte and serves only to build sort keys. The cast to unsigned char is required,
// since toupper is undefined for negative values other than EOF.
std::string MajusculesGEP(std::string s)
{
    for (char& c : s)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Every record kept.
struct TousGardesGEP {
    template <class T>
    bool operator()(const T&) const
    {
        return true;
    }
};

// The name of a GEP record that has one.
template <class T>
std::string NomDuRecordGEP(const T& r)
{
    return cadre::LireTexte(&r, offsetof(T, Nom), sizeof r.Nom);
}

// The records of the establishment that `garder` keeps, in the order of a text (case ignored), record order
// between equals.
template <class T, class Texte, class Garder = TousGardesGEP>
std::vector<uint32_t> RessourcesTriees(const cadre::Table& t, uint32_t etablissement, Texte texte, Garder garder = {})
{
    // Each kept record is stored as its upper-case text and its number, so the sort needs no
    // further table access. Records 2 "B", 4 "b" and 7 "A" come out as 7, 2, 4: the stable sort
    // keeps 2 before 4.
    std::vector<std::pair<std::string, uint32_t>> v;
    for (uint32_t n : cadre::NumerosDansIndex(t, 0))
        cadre::SurArticle(t, n, 0, [&](void* a) {
            const T& r = *static_cast<const T*>(a);
            if (r.Etablissement == etablissement && garder(r))
                v.emplace_back(MajusculesGEP(texte(r)), n);
            return 0;
        });
    std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<uint32_t> numeros;
    for (const auto& p : v)
        numeros.push_back(p.second);
    return numeros;
}

// The records of the establishment that `garder` keeps, in name order.
template <class T, const cadre::Table& Table, auto Garder = TousGardesGEP{}>
std::vector<uint32_t> RessourcesParNomGEP(uint32_t etablissement)
{
    return RessourcesTriees<T>(Table, etablissement, NomDuRecordGEP<T>, Garder);
}

// A whole division, not one of its parts.
bool DivisionEntiereGEP(const TDivisionGEP& d) { return d.Partie == 0; }

std::string TitreGEP(const char* cle) { return TraduireCle(cle) + " " + NomLogicielGestion(0); }

} // namespace

// ---- The base of the selectors.

TSelecRessourcesGEP::TSelecRessourcesGEP(const TGenreSelecGEP& genre, uint32_t etablissement, bool avecAucune)
    : FGenre(genre), FEtablissement(etablissement), FAvecAucune(avecAucune)
{
}

std::string TSelecRessourcesGEP::Titre() const { return TitreGEP(FGenre.CleTitre); }

// `lie` is written on every path, so the caller can rely on it even for a row out of range.
std::string TSelecRessourcesGEP::TexteCellule(int32_t colonne, int32_t ligne, bool& lie) const
{
    lie = false;
    if (ligne < 0 || size_t(ligne) >= FLignes.size())
        return {};
    const uint32_t r = FLignes[size_t(ligne)];
    // Record 0 is the "none" row. Its text stands in one column only, and it never counts as
    // matched.
    if (r == 0)
        return colonne == FGenre.ColonneAucune ? TraduireCle(FGenre.CleAucune) : std::string();
    lie = Lie(r);
    return FGenre.Texte(colonne, r);
}

// Keeps the chosen record numbers, not the rows. They are sorted by number, so the first element
// is the smallest number and not the topmost row; the "none" row contributes 0. Validation is
// never refused.
bool TSelecRessourcesGEP::Valider(TQxSelec*, const TSelectionSelec& selection)
{
    FChoisis.clear();
    for (int32_t ligne : selection)
        if (ligne >= 0 && size_t(ligne) < FLignes.size() && !LigneDeDetail(ligne))
            FChoisis.push_back(FLignes[size_t(ligne)]);
    std::sort(FChoisis.begin(), FChoisis.end());
    return true;
}

bool TSelecRessourcesGEP::Remplir(TQxSelec*, TSelectionSelec& selection, int32_t& nombreLignes, int32_t mode)
{
    // Refilled by the box: the rows chosen stay chosen while they are listed.
    std::vector<uint32_t> garder;
    // Must run before FLignes is cleared, as the rows can only be turned into records through the
    // old list. With mode 0 the former selection is dropped.
    if (mode != 0)
        for (int32_t ligne : selection)
            if (ligne >= 0 && size_t(ligne) < FLignes.size() && !LigneDeDetail(ligne))
                garder.push_back(FLignes[size_t(ligne)]);
    FLignes.clear();
    if (FAvecAucune)
        FLignes.push_back(0);
    // With the filter on, matched records are left out; the "none" row was added before and is not
    // filtered.
    for (uint32_t r : Ressources())
        if (!SansCorrespondance || !Lie(r))
            FLignes.push_back(r);
    nombreLignes = int32_t(FLignes.size());
    selection.clear();
    // Rows are found again by record. With 0, 12, 15, 18 listed and row 3 chosen, hiding the
    // matched 12 moves record 18 to row 2, which becomes the selection. A record no longer listed
    // loses its selection.
    for (size_t i = 0; i < FLignes.size(); ++i)
        if (std::find(garder.begin(), garder.end(), FLignes[i]) != garder.end())
            selection.push_back(int32_t(i));
    return false;
}

bool TSelecRessourcesGEP::LigneSelectionnable(TQxSelec*, int32_t ligne, int32_t) { return !LigneDeDetail(ligne); }

// ---- Subjects, teachers, whole divisions.

namespace {

// Without a filter argument, every GEP subject of the establishment is kept; they are ordered by
// code.
std::vector<uint32_t> SelecMatieresGEP(uint32_t etablissement)
{
    return RessourcesTriees<TMatiereGEP>(
        TableMatiereGEP, etablissement,
        [](const TMatiereGEP& m) { return cadre::LireTexte(&m, offsetof(TMatiereGEP, Code), sizeof m.Code); });
}

std::string TexteSelecMatiereGEP(int32_t colonne, uint32_t m)
{
    switch (colonne) {
    case 0: return ChampGEP(TableMatiereGEP, m, offsetof(TMatiereGEP, Code), sizeof(TMatiereGEP::Code));
    case 1: return ChampGEP(TableMatiereGEP, m, offsetof(TMatiereGEP, Libelle), sizeof(TMatiereGEP::Libelle));
    case 2:
        return ChampGEP(TableMatiereGEP, m, offsetof(TMatiereGEP, LibelleLong), sizeof(TMatiereGEP::LibelleLong));
    default: return {};
    }
}

} // namespace

// The "none" text goes in column 1, the label, because column 0 holds the codes.
const TGenreSelecGEP GenreSelecMatiereGEP{
    .CleTitre = "WinSelecRessourceGEPMatieres",
    .Largeurs = {-50, -160, -210},
    .Ressources = SelecMatieresGEP,
    .Lie = MatiereGEPLiee,
    .Texte = TexteSelecMatiereGEP,
    .CleAucune = "WinSelecRessourceGEPAucune",
    .ColonneAucune = 1,
};

// The subjects' selector, of the GEP subjects without equivalent only.
const TGenreSelecGEP GenreSelecMatiereGEPSansEquivalent = [] {
    // Copies the genre defined above. Both are in one source file, where objects initialised at
    // run time are set up in order of definition, so this one must stay below.
    TGenreSelecGEP genre = GenreSelecMatiereGEP;
    genre.Ressources = [](uint32_t etablissement) {
        std::vector<uint32_t> v = SelecMatieresGEP(etablissement);
        // The filter runs after the sort and keeps its order.
        std::erase_if(v, [](uint32_t m) { return !MatiereGEPSansEquivalent(m); });
        return v;
    };
    return genre;
}();

const TGenreSelecGEP GenreSelecProfesseurGEP{
    .CleTitre = "WinSelecRessourceGEPProfesseurs",
    .Largeurs = {-150, -150},
    .Ressources =
        [](uint32_t etablissement) {
            return RessourcesTriees<TProfesseurGEP>(
                TableProfesseurGEP, etablissement,
                [](const TProfesseurGEP& p) {
                    // The sort text joins name and first name, so teachers who share a name are
                    // ordered by first name.
                    return cadre::LireTexte(&p, offsetof(TProfesseurGEP, Nom), sizeof p.Nom) + " " +
                           cadre::LireTexte(&p, offsetof(TProfesseurGEP, Prenom), sizeof p.Prenom);
                });
        },
    .Lie = ProfesseurGEPLie,
    .Texte =
        [](int32_t colonne, uint32_t p) {
            if (colonne == 0)
                return ChampGEP(TableProfesseurGEP, p, offsetof(TProfesseurGEP, Nom), sizeof(TProfesseurGEP::Nom));
            if (colonne == 1)
                return ChampGEP(TableProfesseurGEP, p, offsetof(TProfesseurGEP, Prenom), sizeof(TProfesseurGEP::Prenom));
            return std::string();
        },
    .CleAucune = "WinSelecRessourceGEPAucun",
};

// Only records whose Partie is 0 are offered; parts of a division are filtered out by
// DivisionEntiereGEP.
const TGenreSelecGEP GenreSelecClasseGEP{
    .CleTitre = "WinSelecRessourceGEPClasses",
    .Largeurs = {-140},
    .Ressources = RessourcesParNomGEP<TDivisionGEP, TableDivisionGEP, DivisionEntiereGEP>,
    .Lie = DivisionGEPLiee,
    .Texte = [](int32_t colonne, uint32_t d) { return colonne == 0 ? NomDivisionGEP(d) : std::string(); },
    .CleAucune = "WinSelecRessourceGEPAucune",
};

// There is a single column, so the text function ignores the column number.
const TGenreSelecGEP GenreSelecGroupeGEP{
    .CleTitre = "WinSelecRessourceGEPGroupes",
    .Largeurs = {-140},
    .Ressources = RessourcesParNomGEP<TGroupeGEP, TableGroupeGEP>,
    .Lie = GroupeGEPLie,
    .Texte = [](int32_t, uint32_t g) { return NomGroupeGEP(g); },
    .CleAucune = "WinSelecRessourceGEPAucun",
};

// ---- Compatible groups.

TSelecGroupeGEPCompatible::TSelecGroupeGEPCompatible(uint32_t etablissement, bool avecAucune, uint32_t groupe)
    : TSelecRessourcesGEP(GenreSelecGroupeGEP, etablissement, avecAucune), FGroupe(groupe)
{
}

std::vector<uint32_t> TSelecGroupeGEPCompatible::Ressources() const
{
    std::vector<uint32_t> v = TSelecRessourcesGEP::Ressources();
    // Narrows the establishment's groups to those that can correspond to FGroupe, keeping their
    // name order.
    std::erase_if(v, [&](uint32_t g) { return !GroupePeutCorrespondreAGroupeGEP(g, FGroupe); });
    return v;
}

// FEstComposante runs parallel to FLignes. A row with no flag counts as a group row, which is the
// state while the base method fills the list.
bool TSelecGroupeGEPCompatible::LigneDeDetail(int32_t ligne) const
{
    return ligne >= 0 && size_t(ligne) < FEstComposante.size() && FEstComposante[size_t(ligne)] != 0;
}

// Runs in two stages. The base method lists the groups and restores their selection; then the list
// is rebuilt with the divisions inserted, and the selection is worked out again because the rows
// have moved.
bool TSelecGroupeGEPCompatible::Remplir(TQxSelec* sender, TSelectionSelec& selection, int32_t& nombreLignes, int32_t mode)
{
    // The groups first, as the base does; then each group's divisions under it.
    FEstComposante.clear();
    TSelecRessourcesGEP::Remplir(sender, selection, nombreLignes, mode);
    std::vector<uint32_t> groupesChoisis;
    // The selected rows are turned into group numbers while FLignes still holds groups only.
    for (int32_t ligne : selection)
        groupesChoisis.push_back(FLignes[size_t(ligne)]);
    // A copy, since FLignes is emptied and filled again in the loop over it.
    const std::vector<uint32_t> groupes = FLignes;
    FLignes.clear();
    for (uint32_t g : groupes) {
        FLignes.push_back(g);
        // Each push to FLignes has its push here or below, which keeps the two vectors the same
        // length.
        FEstComposante.push_back(0);
        if (g == 0)
            continue;
        std::vector<std::pair<std::string, uint32_t>> divisions;
        // The callback reads the division that the walk has made current, and returns false to go
        // on to the next. The divisions are gathered first so they can be sorted by name under
        // their group.
        PourChaqueDivisionGEPDeGroupeGEP(g, [&] {
            const uint32_t d = XiNumeroCourant(cadre::Handle(TableDivisionGEP));
            divisions.emplace_back(MajusculesGEP(NomDivisionGEP(d)), d);
            return false;
        });
        std::stable_sort(divisions.begin(), divisions.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [nom, d] : divisions) {
            FLignes.push_back(d);
            FEstComposante.push_back(1);
        }
    }
    nombreLignes = int32_t(FLignes.size());
    selection.clear();
    // The flag has to be tested because groups and divisions come from different tables and can
    // share a number: if group 5 is chosen, a row for division 5 must not be selected as well.
    for (size_t i = 0; i < FLignes.size(); ++i)
        if (FEstComposante[i] == 0 && std::find(groupesChoisis.begin(), groupesChoisis.end(), FLignes[i]) != groupesChoisis.end())
            selection.push_back(int32_t(i));
    return false;
}

std::string TSelecGroupeGEPCompatible::TexteCellule(int32_t colonne, int32_t ligne, bool& lie) const
{
    lie = false;
    if (colonne != 0 || ligne < 0 || size_t(ligne) >= FLignes.size())
        return {};
    // The correspondence of a division row is its group's.
    int32_t groupe = ligne;
    // Climbs to the nearest group row above. With flags 0, 0, 1, 1, row 3 goes up to row 1, and
    // the match shown is that group's.
    while (groupe > 0 && LigneDeDetail(groupe))
        --groupe;
    const uint32_t g = FLignes[size_t(groupe)];
    lie = g != 0 && Lie(g);
    const uint32_t n = FLignes[size_t(ligne)];
    if (!LigneDeDetail(ligne))
        return n == 0 ? TraduireCle("WinSelecRessourceGEPAucun") : NomGroupeGEP(n);
    // A division row shows its head count and the whole division it belongs to, indented by seven
    // spaces. A count or a division of 0 leaves its place in the sentence blank.
    const int32_t effectif = EffectifDivisionGEP(n);
    const uint32_t entiere = DivisionGEPEntiereDe(n);
    return std::string(7, ' ') + TraduireCleFormat("WINGEPelevesDe", {effectif != 0 ? std::to_string(effectif) : std::string(),
                                                                      entiere != 0 ? NomDivisionGEP(entiere) : std::string()});
}

// ---- The decoration.

bool& SansCorrespondanceGEPMemorise()
{
    // One value shared by all the GEP selectors for as long as the program runs: it is read when a
    // decoration is built and written when it is destroyed.
    static bool sans = false;
    return sans;
}

TFrameDecoCorrespondanceGEP::TFrameDecoCorrespondanceGEP(TSelecRessourcesGEP& selecteur) : FSelecteur(selecteur)
{
    setObjectName(QStringLiteral("FrameDecoCorrespondanceGEP"));
    resize(240, 24);
    CBSansCorrespondance = new TQxSkinCheckBox(this);
    CBSansCorrespondance->setObjectName(QStringLiteral("CBSansCorrespondance"));
    CBSansCorrespondance->SetCaption(TexteTraduit("FrameDecoCBSansCorrespondance"));
    CBSansCorrespondance->SetChecked(SansCorrespondanceGEPMemorise());
    CBSansCorrespondance->setGeometry(4, 2, 232, 20);
    // Set here so that the first filling of the list already follows the remembered choice.
    FSelecteur.SansCorrespondance = SansCorrespondanceGEPMemorise();
    CBSansCorrespondance->OnClick = [this](QObject*) {
        // The selector gets the new filter before the refresh, because refilling the list reads
        // it.
        FSelecteur.SansCorrespondance = CBSansCorrespondance->Checked();
        if (Fenetre != nullptr)
            Rafraichir(1);
    };
}

// The state of the box is remembered however the window was closed, cancelled included.
TFrameDecoCorrespondanceGEP::~TFrameDecoCorrespondanceGEP() { SansCorrespondanceGEPMemorise() = CBSansCorrespondance->Checked(); }

bool TFrameDecoCorrespondanceGEP::Valider(TQxSelec* sender, const TSelectionSelec& selection)
{
    return FSelecteur.Valider(sender, selection);
}

bool TFrameDecoCorrespondanceGEP::Remplir(TQxSelec* sender, TSelectionSelec& selection, int32_t& nombreLignes, int32_t mode)
{
    return FSelecteur.Remplir(sender, selection, nombreLignes, mode);
}

bool TFrameDecoCorrespondanceGEP::LigneSelectionnable(TQxSelec* sender, int32_t ligne, int32_t colonne)
{
    return FSelecteur.LigneSelectionnable(sender, ligne, colonne);
}

void TFrameDecoCorrespondanceGEP::DessinerCellule(int32_t colonne, int32_t ligne, TCelluleSelec& cellule) const
{
    bool lie = false;
    cellule.Texte = FSelecteur.TexteCellule(colonne, ligne, lie);
    // True only for a row that holds a real record, which keeps the "none" row out of the bold
    // test.
    const bool sansLigneAucune = ligne >= 0 && size_t(ligne) < FSelecteur.Lignes().size() && FSelecteur.Lignes()[size_t(ligne)] != 0;
    // Bold marks the records still to be matched. With the filter on, only unmatched ones are
    // listed and the mark would tell nothing, so it is dropped.
    cellule.Police.setBold(!FSelecteur.SansCorrespondance && !lie && sansLigneAucune);
}

// ---- The runs.

namespace {

TQxbsSkinData* SkinSelecteursGEP()
{
    const auto& skin = CrochetsDeLaSaisie().DonneesSkin;
    // Without an installed hook the windows are opened with a null skin.
    return skin ? skin() : nullptr;
}

} // namespace

// False means that the window was not confirmed. True with `choisi` at 0 means that the "none" row
// was taken, so callers must test the result and not just the number.
bool ChoisirRessourceGEP(TSelecRessourcesGEP& selecteur, uint32_t& choisi)
{
    choisi = 0;
    // Declared before the window, whose drawing callback refers to it, so that it is destroyed
    // after the window.
    TFrameDecoCorrespondanceGEP deco(selecteur);
    TQxSelecAvecHandlers fenetre(nullptr, QRect(), SkinSelecteursGEP(), QString::fromStdString(selecteur.Titre()),
                                 [&deco](TQxSelec*, int32_t colonne, int32_t ligne, bool, TCelluleSelec& cellule) {
                                     if (ligne >= 0)
                                         deco.DessinerCellule(colonne, ligne, cellule);
                                 });
    fenetre.setObjectName(QStringLiteral("SelecRessourcesGEP"));
    fenetre.FixerLargeursColonnes(selecteur.Largeurs());
    // Modal: the rule that opened it holds positions in the base until it answers.
    if (deco.ExecuterDans(&fenetre, osModale | osCentrer | osSansTraitsVerticaux, false) != ResultatSelec::Ok)
        return false;
    choisi = selecteur.ElementChoisi(1);
    return true;
}

namespace {

// Uses the window without the check box, since its list already holds only subjects without
// equivalent. Unlike ChoisirRessourceGEP, a choice of 0 is answered as false.
bool ChoisirMatiereSansEquivalent(uint32_t etablissement, uint32_t& choisi)
{
    choisi = 0;
    TSelecMatiereGEPSansMatiereEquivalente selecteur(etablissement);
    TQxSelecAvecHandlers fenetre(nullptr, QRect(), SkinSelecteursGEP(), QString(),
                                 [&selecteur](TQxSelec*, int32_t colonne, int32_t ligne, bool, TCelluleSelec& cellule) {
                                     bool lie = false;
                                     if (ligne >= 0)
                                         cellule.Texte = selecteur.TexteCellule(colonne, ligne, lie);
                                 });
    fenetre.setObjectName(QStringLiteral("SelecMatiereGEPSansEquivalent"));
    fenetre.FixerLargeursColonnes(selecteur.Largeurs());
    if (fenetre.Executer(&selecteur, osModale | osCentrer | osSansTraitsVerticaux) != ResultatSelec::Ok)
        return false;
    choisi = selecteur.ElementChoisi(1);
    return choisi != 0;
}

bool ChoisirGroupeCompatible(uint32_t groupe, uint32_t etablissement, uint32_t& choisi)
{
    choisi = 0;
    TSelecGroupeGEPCompatible selecteur(etablissement, true, groupe);
    bool aucun = true;
    // Looks for one compatible group before any window opens and stops at the first.
    for (uint32_t g : cadre::NumerosDansIndex(TableGroupeGEP, 0))
        if (GroupePeutCorrespondreAGroupeGEP(g, groupe)) {
            aucun = false;
            break;
        }
    // The message replaces the window only if the group has no match either. A group already
    // matched still gets the window, where the "none" row can be chosen.
    if (aucun && groupes::GroupeGEPDuGroupe(groupe) == 0) {
        AfficherMessage(true, TraduireCle("WinGEPAucunbGoupe") + " " + NomLogicielGestion(0) + TraduireCle("WinGEPNEstConstitue"),
                        "", true, 0, BoutonsMessage::OK, 0);
        return false;
    }
    return ChoisirRessourceGEP(selecteur, choisi);
}

} // namespace

void InscrireSelecRessourcesGEP()
{
    VOK_UNITE_INSCRITE();
    CrochetsSelecteursGEP& c = CrochetsDesSelecteursGEP();
    // Any genre other than subject or teacher opens the class selector. Groups have their own hook
    // below, because their list depends on the group to be matched.
    c.ChoisirRessourceGEP = [](uint8_t genre, uint32_t etablissement, uint32_t& choisi) {
        if (genre == SelecteurGEP::Matiere) {
            TSelecMatiereGEP s(etablissement, true);
            return ChoisirRessourceGEP(s, choisi);
        }
        if (genre == SelecteurGEP::Professeur) {
            TSelecProfesseurGEP s(etablissement, true);
            return ChoisirRessourceGEP(s, choisi);
        }
        TSelecClasseGEP s(etablissement, true);
        return ChoisirRessourceGEP(s, choisi);
    };
    c.ChoisirGroupeGEPCompatible = ChoisirGroupeCompatible;
    c.ChoisirMatiereGEPSansEquivalent = ChoisirMatiereSansEquivalent;
}
