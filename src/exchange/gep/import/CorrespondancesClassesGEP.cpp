/*
 * Builds the rows that pair GEP divisions with classes, keeps them consistent while they are
 * edited, and writes them to the base. The preparation and the user's choice take classes through
 * the same two helpers: the other rows of that class name are freed first, then the row takes the
 * class. Rows are plain copies, so nothing changes in the base until they are applied.
 */
#include "exchange/gep/import/CorrespondancesClassesGEP.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/gep/import/EnregistrementsGEP.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "framework/base/ChaineUnicode.h"
#include "model/records/Classes.h"
#include "model/records/Niveaux.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/ParcoursRessources.h"

#include <algorithm>
#include <map>

CrochetsCorrespondancesClassesGEP& CrochetsDesCorrespondancesClassesGEP()
{
    static CrochetsCorrespondancesClassesGEP crochets;
    return crochets;
}

namespace correspondances_classes_gep {

// Names compared as GEP's are, case ignored.
int CompareTexteSansCasse(const std::string& a, const std::string& b)
{
    return MajusculesLocales(a).compare(MajusculesLocales(b));
}

// Only spaces at the two ends go; inner spaces stay, and a text made of spaces alone gives an
// empty one.
std::string SansBlancs(std::string s)
{
    const auto debut = s.find_first_not_of(' ');
    if (debut == std::string::npos)
        return {};
    s.erase(0, debut);
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

uint32_t EffectifClasse(uint32_t classe)
{
    void* h = Handle(TableClasse);
    if (!h)
        return 0;
    XiPositionGuard garde(h);
    const TClasse* c = cadre::Chercher(TableClasse, classe) ? cadre::Article<TClasse>(TableClasse) : nullptr;
    // The search must come before the read, as the record read is the one the table stands on. A
    // missing class or a negative count gives 0.
    return c && c->Effectif > 0 ? uint32_t(c->Effectif) : 0;
}

void PrendreClasse(TCorrespondanceClasse& l, uint32_t classe, bool garder)
{
    l.Choix = ChoixCorrespondance::Classe;
    l.Classe = classe;
    l.NomClasse = NomClasse(classe);
    l.EffectifClasse = EffectifClasse(classe);
    l.NiveauClasse = NiveauClasse(classe);
    l.GarderNomClasse = garder;
}

// The GEP side of the row and `GarderNomClasse` stay as they were, so the row can be matched
// again.
void Liberer(TCorrespondanceClasse& l)
{
    l.Choix = ChoixCorrespondance::Ignorer;
    l.Classe = 0;
    l.NomClasse.clear();
    l.EffectifClasse = 0;
    l.NiveauClasse = 0;
}

// Other rows holding a class of that name go back to ignore.
void LibererAutres(std::vector<TCorrespondanceClasse>& lignes, size_t ligne, const std::string& nom)
{
    for (size_t i = 0; i < lignes.size(); ++i)
        if (i != ligne && lignes[i].Choix == ChoixCorrespondance::Classe &&
            CompareTexteSansCasse(lignes[i].NomClasse, nom) == 0)
            Liberer(lignes[i]);
}

} // namespace correspondances_classes_gep

std::vector<TCorrespondanceClasse> PreparerCorrespondancesClasses()
{
    using namespace correspondances_classes_gep;
    std::vector<TCorrespondanceClasse> lignes;
    void* divisions = Handle(TableDivisionGEP);
    if (!divisions)
        return lignes;
    // Students counted by their division's name: two divisions of one name share their count.
    std::map<std::string, uint32_t> effectifs;
    if (Handle(TableEleveGEP)) {
        XiPositionGuard garde(divisions);
        for (const uint32_t e : cadre::NumerosDansIndex(TableEleveGEP, 3)) {
            const uint32_t d = CopieGEP<TEleveGEP>(TableEleveGEP, e).DivisionGEP;
            // A student without a division, or whose division is gone, counts nowhere.
            if (d != 0 && DivisionGEPExiste(d))
                ++effectifs[NomDivisionGEP(d)];
        }
    }
    for (const uint32_t d : cadre::NumerosDansIndex(TableDivisionGEP, 3)) {
        const TDivisionGEP division = CopieGEP<TDivisionGEP>(TableDivisionGEP, d);
        if (division.Partie != 0 || division.Traite != 0)
            continue;
        TCorrespondanceClasse l;
        l.NomGEP = NomDivisionGEP(d);
        l.DivisionGEP = d;
        // The key is the exact name, neither trimmed nor put in capitals. A name no student has
        // gives 0.
        l.EffectifGEP = effectifs[l.NomGEP];
        l.NiveauGEP = NiveauParDefautDeNom(l.NomGEP);
        lignes.push_back(std::move(l));
    }
    std::stable_sort(lignes.begin(), lignes.end(), [](const TCorrespondanceClasse& a, const TCorrespondanceClasse& b) {
        const int c = CompareTexteSansCasse(a.NomGEP, b.NomGEP);
        return c != 0 ? c < 0 : a.DivisionGEP < b.DivisionGEP;
    });
    void* classes = Handle(TableClasse);
    if (!classes)
        return lignes;
    XiPositionGuard garde(classes);
    // Rows are handled in sorted order, so the last one of a name wins. With "3A" as division 5
    // and "3a" as division 9, row 5 takes class 3A, then row 9 frees it and takes the class.
    for (size_t i = 0; i < lignes.size(); ++i) {
        const std::string nom = SansBlancs(lignes[i].NomGEP);
        if (nom.empty() || !ChercherClasseDeNom(nom))
            continue;
        // The number comes from the position the name search just left, so no other move of the
        // class table may slip in between.
        const uint32_t classe = XiNumeroCourant(classes);
        if (classe == ClasseSansNom())
            continue;
        LibererAutres(lignes, i, NomClasse(classe));
        PrendreClasse(lignes[i], classe, true);
    }
    return lignes;
}

void ChoisirClasseCorrespondance(std::vector<TCorrespondanceClasse>& lignes, size_t ligne, uint32_t classe,
                                 bool garderNomClasse)
{
    using namespace correspondances_classes_gep;
    if (ligne >= lignes.size() || !ClasseExiste(classe))
        return;
    // The comparison is by class name, not number, so a row holding another class of the same name
    // is freed too.
    LibererAutres(lignes, ligne, NomClasse(classe));
    PrendreClasse(lignes[ligne], classe, garderNomClasse);
}

size_t AppliquerCorrespondancesClasses(const std::vector<TCorrespondanceClasse>& lignes)
{
    void* classes = Handle(TableClasse);
    if (!classes)
        return 0;
    size_t appliquees = 0;
    XiPositionGuard garde(classes);
    for (const TCorrespondanceClasse& l : lignes) {
        if (l.Choix == ChoixCorrespondance::Classe && l.Classe != 0) {
            // The changes below act on the current class, hence the search first. A class deleted
            // since the rows were made is skipped and not counted.
            if (!cadre::Chercher(TableClasse, l.Classe))
                continue;
            ModifierDivisionGEPClasseCourante(l.DivisionGEP);
            if (!l.GarderNomClasse)
                ModifierNomClasseCourante(l.NomGEP);
            ModifierEffectifClasseCourante(0);
            ++appliquees;
        } else if (l.Choix == ChoixCorrespondance::Creer) {
            if (!CreerClasse(l.NomGEP))
                continue;
            // The creation leaves the table on the new class; its number is read here for the
            // extraction below.
            const uint32_t classe = XiNumeroCourant(classes);
            ModifierDivisionGEPClasseCourante(l.DivisionGEP);
            ModifierNiveauClasseCourante(l.NiveauGEP, false);
            ExtraireRessource(GenreRessource::Classe, classe, true);
            ++appliquees;
        }
    }
    return appliquees;
}
