/*
 * Links one class or one part of a class to the GEP division found under its name, clears links
 * that no longer match, and undoes the links of a class with its groups and parts. The work goes
 * through the tables' current records, so each routine copies the record it needs, searches, then
 * makes its own record current again before writing. Updating a class handles the class first and
 * then its parts, one by one. InscrireCorrespondanceGEP places the two entry points in hooks, and
 * the removal relies on another hook that may be unset.
 */
#include "exchange/gep/import/WinCorrespondanceClasse.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/gep/import/VOKDeGEP.h"
#include "framework/base/Crochets.h"
#include "lists/WinAffClasse.h"
#include "model/records/Classes.h"
#include "model/records/ConversionClasses.h"
#include "model/courses/LiensGEP.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"

#include <string>
#include <utility>
#include <vector>

namespace correspondance_classe {

uint32_t NumeroCourant(const cadre::Table& t) { return XiNumeroCourant(cadre::Handle(t)); }

void MarquerTraitee(uint32_t division)
{
    // The modification acts on the current division, so the search has to succeed first; an
    // unknown number changes nothing.
    if (cadre::Chercher(TableDivisionGEP, division))
        ModifierTraiteDivisionGEPCourante(true);
}

// Another class than `classe` keeps `nom` as its GEP division name.
bool NomDivisionDUneAutreClasse(uint32_t classe, const std::string& nom)
{
    bool autre = false;
    ParcourirClasses(0, [&] {
        const TClasse* c = cadre::Article<TClasse>(TableClasse);
        // `autre` is assigned anew at each class visited, so the walk has to end on the first
        // match or a later class would overwrite the answer.
        autre = NumeroCourant(TableClasse) != classe &&
                cadre::LireTexte(c, offsetof(TClasse, NomDivisionGEP), sizeof(TClasse::NomDivisionGEP)) == nom;
        return autre;
    });
    return autre;
}

} // namespace correspondance_classe
namespace cc = correspondance_classe;

void InscrireCorrespondanceGEP()
{
    VOK_UNITE_INSCRITE();
    CrochetsDeLaConversionClasses().MettreAJourCorrespondanceGEP = MettreAJourCorrespondanceGEP;
    CrochetsDeLaListeClasses().RetirerCorrespondancesGEP = RetirerCorrespondancesGEP;
}

bool EtablirCorrespondanceClasseGEP(uint32_t classe)
{
    if (!cadre::Chercher(TableClasse, classe) || classe == ClasseSansNom())
        return false;
    // Copied by value: the walk in NomDivisionDUneAutreClasse moves the current class, and a
    // pointer would then show another record.
    const TClasse c = *cadre::Article<TClasse>(TableClasse);
    const std::string nom = cadre::LireTexte(&c, offsetof(TClasse, Nom), sizeof(TClasse::Nom));
    std::string cherche = cadre::LireTexte(&c, offsetof(TClasse, NomDivisionGEP), sizeof(TClasse::NomDivisionGEP));
    // With an empty division name, class "6A" searches for "6A", unless another class already
    // names "6A" as its division: it then gets none.
    if (cherche.empty() && !cc::NomDivisionDUneAutreClasse(classe, nom))
        cherche = nom;
    uint32_t division = 0;
    if (!cherche.empty() && ChercherDivisionGEP(c.Etablissement, false, cherche))
        division = cc::NumeroCourant(TableDivisionGEP);
    // The search above may have left another class current; without this the division would be
    // written to the wrong record.
    if (!cadre::Chercher(TableClasse, classe))
        return false;
    // Zero is written too, which is how a class whose division has disappeared loses its old link.
    if (division != uint32_t{c.DivisionGEP})
        ModifierDivisionGEPClasseCourante(division);
    if (division != 0)
        cc::MarquerTraitee(division);
    return division != 0;
}

bool EtablirCorrespondancePartieGEP(uint32_t partie)
{
    if (!cadre::Chercher(TablePartieDeClasse, partie))
        return false;
    const TPartieDeClasse p = *cadre::Article<TPartieDeClasse>(TablePartieDeClasse);
    const std::string nom =
        cadre::LireTexte(&p, offsetof(TPartieDeClasse, NomDivisionGEP), sizeof(TPartieDeClasse::NomDivisionGEP));
    // A part has no establishment of its own here: it comes from its class, and is 0 when that
    // class cannot be read.
    const uint32_t etablissement = cadre::SurArticle(TableClasse, p.Classe, 0u, [](void* h) {
        return uint32_t{static_cast<const TClasse*>(h)->Etablissement};
    });
    uint32_t division = 0;
    if (!nom.empty() && ChercherDivisionGEP(etablissement, true, nom))
        division = cc::NumeroCourant(TableDivisionGEP);
    if (!cadre::Chercher(TablePartieDeClasse, partie))
        return false;
    if (division != 0) {
        if (division != uint32_t{p.DivisionGEP})
            ModifierDivisionGEPPartieDeClasseCourante(division);
        cc::MarquerTraitee(division);
    } else if (p.DivisionGEP != 0) {
        RetirerDivisionGEPPartieDeClasseCourante();
    }
    return division != 0;
}

void MettreAJourCorrespondanceGEP(uint8_t genre, uint32_t ressource)
{
    // A base without GEP data has nothing to bring up to date: its records stay untouched.
    if (NombreDeDivisionsGEP() == 0)
        return;
    switch (genre) {
    case GenreRessource::Classe: {
        EtablirCorrespondanceClasseGEP(ressource);
        // Gathered before any update, because EtablirCorrespondancePartieGEP changes the current
        // part and would disturb the walk.
        std::vector<uint32_t> parties;
        ParcourirPartiesDeLaClasse(ressource, [&] {
            parties.push_back(cc::NumeroCourant(TablePartieDeClasse));
            return false;
        });
        for (const uint32_t p : parties)
            EtablirCorrespondancePartieGEP(p);
        break;
    }
    case GenreRessource::Partie:
        EtablirCorrespondancePartieGEP(ressource);
        break;
    default:
        break;
    }
}

void RetirerCorrespondancesGEP(uint32_t classe)
{
    const auto& supprimer = CrochetsDesLiensGEP().SupprimerCorrespondanceRessource;
    // Nothing is removed while the hook is unset, or when the class is unknown or has no division
    // itself.
    if (!supprimer || !cadre::Chercher(TableClasse, classe) || cadre::Article<TClasse>(TableClasse)->DivisionGEP == 0)
        return;
    DrapeauxParcours drapeaux;
    drapeaux.contenants = true;
    drapeaux.contenus = true;
    // The groups that hold the class, the class and its parts, gathered first: each removal changes the
    // records the walk stands on.
    std::vector<std::pair<uint8_t, uint32_t>> ressources;
    ParcourirRessourcesDeGenre(
        GenreRessource::Classe,
        [&](const TVisiteRessource& v) {
            ressources.emplace_back(v.Genre, v.Ressource);
            return false;
        },
        nullptr, drapeaux);
    for (const auto& [genre, ressource] : ressources)
        supprimer(genre, ressource, 0);
}
