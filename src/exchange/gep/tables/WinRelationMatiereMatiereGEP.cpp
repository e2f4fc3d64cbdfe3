/*
 * Keeps the table of links between the base's subjects and GEP subjects, on top of a generic
 * two-ended link helper that supplies the pair keys, searches and walks. Much of the code works
 * through the current relation: a search or walk makes one current, and the text readers, the
 * deletion and the walk actions then act on it. The registration function ties the table to the
 * framework, with the removal of links when either end is deleted and the hooks other units call.
 * Relations read from an old single stream hold ranks, so RecalerMatieresGEPDesRelations must run
 * before their GEP end is used as a record number.
 */
#include "exchange/gep/tables/WinRelationMatiereMatiereGEP.h"
#include "exchange/gep/tables/TableMiroirGEP.h"
#include "framework/base/Crochets.h"

#include "datafile/CadreTablesLiens.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/GroupesDeChamps.h"
#include "datafile/MembresArticle.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "model/records/WinMatiere.h"

#include <cstddef>
#include <tuple>
#include <vector>

using namespace cadre;

namespace {

using MiroirMatiereMatiere = MiroirGEP<TRelationMatiereMatiereGEP, "RelationMatiereMatiereGEP", "la">;
// The order of the ends fixes the helper's vocabulary: Matiere is the first end and MatiereGEP the
// second, so LiensDuPremier goes by subject and LiensDuSecond by GEP subject. The 3 and 4 are the
// index numbers that the removals on deletion also pass for these ends.
constexpr BoutDeLien BoutsMatiereMatiere[] = {
    VOK_BOUT_DE_LIEN(TRelationMatiereMatiereGEP, Matiere, TableMatiere, 3, MiroirMatiereMatiere::Incorrect<"NumeroMatiere">, 0),
    VOK_BOUT_DE_LIEN(TRelationMatiereMatiereGEP, MatiereGEP, TableMatiereGEP, 4, MiroirMatiereMatiere::Incorrect<"NumeroMatiereGEP">,
                     0)};
using LiensMatiereMatiere = AccesLiens<TRelationMatiereMatiereGEP, TableRelationMatiereMatiereGEP, BoutsMatiereMatiere>;
// An entry's place gives its index number, counted from 3: the key of the first end is index 3,
// that of the second index 4. Reordering them means changing the ends above and the removals
// below.
constexpr Index IndexRelationMatiereMatiere[] = {{true, LiensMatiereMatiere::ClePremier},
                                                 {true, LiensMatiereMatiere::CleSecond}};

// The two texts follow the pair in the stored layout: the code starts at 12, the number at 12 + 7
// = 19, and the last field ends at 26, inside the 28 of the disposition.
constexpr Champ CodeMatriculeRelationMatiereMatiere[] = {
    {12, 7, VOK_MEMBRE(TRelationMatiereMatiereGEP, CodeMatiereGEP), 7, Conversion::Texte},
    {19, 7, VOK_MEMBRE(TRelationMatiereMatiereGEP, MatriculeMatiereGEP), 7, Conversion::Texte},
};
constexpr auto Champs28RelationMatiereMatiere =
    JoindreChamps(LiensMatiereMatiere::ChampsPaire, CodeMatriculeRelationMatiereMatiere);
constexpr Disposition DispositionsRelationMatiereMatiere[] = {{28, Champs28RelationMatiereMatiere}};

constexpr ChampTrace TraceCodeMatriculeRelationMatiereMatiere[] = {
    {"CodeMatiereGEP = '%s';", VOK_MEMBRE(TRelationMatiereMatiereGEP, CodeMatiereGEP), 7},
    {"MatriculeMatiereGEP = '%s';", VOK_MEMBRE(TRelationMatiereMatiereGEP, MatriculeMatiereGEP), 7},
};
constexpr auto TraceRelationMatiereMatiere =
    JoindreTrace(LiensMatiereMatiere::TraceBouts, TraceCodeMatriculeRelationMatiereMatiere);

// Strips spaces at both ends only; inner spaces and other blanks such as tabs stay.
std::string SansEspaces(std::string texte)
{
    const size_t debut = texte.find_first_not_of(' ');
    // Empty or all-space text has no first character to start from, and substr would throw on
    // npos.
    if (debut == std::string::npos)
        return {};
    // For "  AB " the first kept position is 2 and the last 3, so the length is 3 - 2 + 1 = 2.
    return texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
}

} // namespace

// Merges map a pair already linked onto the destination's link.
constinit const Table TableRelationMatiereMatiereGEP = MiroirMatiereMatiere::Decrire(
    0x7F, IndexRelationMatiereMatiere, DispositionsRelationMatiereMatiere, TraceRelationMatiereMatiere,
    {
        .references = LiensMatiereMatiere::References,
    });

void InscrireTableRelationMatiereMatiereGEP()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableRelationMatiereMatiereGEP);
    InscrireRetraitLiens(TableRelationMatiereMatiereGEP, 3, VOK_MEMBRE(TRelationMatiereMatiereGEP, Matiere), TableMatiere,
                             RangSuppressionMatiere::RelationMatiereMatiereGEP);
    // A single link is enough for the subject to count as used.
    InscrireSondeUtilisation(TableMatiere, BitUtilisationMatiere::RelationMatiereMatiereGEP,
                             [](uint32_t n) { return NombreMatieresGEPDeMatiere(n) != 0; });
    // A GEP subject deleted with an empty text keeps its links with the base's subjects.
    InscrireEtapeSuppression(TableMatiereGEP, RangSuppressionMatiereGEP::RelationsMatieres, [](uint32_t n) {
        // The condition is asked at each deletion, not once at registration, so the same step can
        // remove the links one time and keep them another.
        if (AvecRelationsMatieresEnSuppression())
            RetirerLiens(TableRelationMatiereMatiereGEP, 4, VOK_MEMBRE(TRelationMatiereMatiereGEP, MatiereGEP), n);
    });
    // A subject-MEF relation made from GEP looks for its discipline through the subject's GEP subject.
    CrochetsDesRelationsMatiereMEF().MatiereGEPAssociee = MatiereGEPAssociee;
    CrochetsDesMatieres().CreerRelationMatiereMatiereGEP = [](uint32_t matiere, uint32_t matiereGEP,
                                                              const std::string& code, const std::string& matricule) {
        return CreerRelationMatiereMatiereGEP(matiere, matiereGEP, code, matricule);
    };
    // Subjects of an old single stream name their GEP subject by its rank there, which
    // RecalerMatieresGEPDesRelations turns into a record once every block is read.
    CrochetsDesMatieres().AjouterRelationMatiereMatiereGEPAncienne =
        [](uint32_t matiere, uint32_t rang, const std::string& code, const std::string& matricule) {
            // The ordinary creation wants two live records, and a rank is not yet a record number,
            // so links read from the stream enter by this separate way.
            LiensMatiereMatiere::AjouterLienLu(matiere, rang, [&](TRelationMatiereMatiereGEP& r) {
                PoserTexte(&r, VOK_MEMBRE(TRelationMatiereMatiereGEP, CodeMatiereGEP), 7, code);
                PoserTexte(&r, VOK_MEMBRE(TRelationMatiereMatiereGEP, MatriculeMatiereGEP), 7, matricule);
            });
        };
}

// Answers false whatever the deletion gave, because true would stop the walk.
bool SupprimerRelationMatiereMatiereGEPEnParcours()
{
    SupprimerRelationMatiereMatiereGEPCourante();
    return false;
}

bool SupprimerRelationSansMatiereGEP()
{
    TRelationMatiereMatiereGEP* r = AccesRelationMatiereMatiereGEP::Courant();
    // A record number of 0 means that no stored relation is current, so there is nothing to
    // delete.
    if (r && XiNumeroCourant(r) != 0 && !MatiereGEPExiste(r->MatiereGEP))
        SupprimerRelationMatiereMatiereGEPCourante();
    return false;
}

// Several relations may lead to the same GEP subject; the list receives its number once.
bool AjouterMatiereGEPDeRelationALaListe(TListeCardinaux& liste)
{
    if (const TRelationMatiereMatiereGEP* r = AccesRelationMatiereMatiereGEP::Courant())
        AjouterDansListeTrieeSansDoublon(r->MatiereGEP, liste);
    return false;
}

bool ChercherMatiereDeMatiereGEP(uint32_t matiereGEP)
{
    const uint32_t matiere = MatiereDeMatiereGEP(matiereGEP);
    return matiere != 0 && Chercher(TableMatiere, matiere);
}

bool ParcourirRelationsMatiereMatiereGEP(int32_t index, const std::function<bool()>& routine)
{
    return Parcourir(TableRelationMatiereMatiereGEP, index, routine);
}

bool PourChaqueMatiereDeMatiereGEP(uint32_t matiereGEP, const std::function<bool()>& routine)
{
    return LiensMatiereMatiere::ParcourirPremiersDuSecond(matiereGEP, routine);
}

bool PourChaqueMatiereDeMatiereGEPCourante(const std::function<bool()>& routine)
{
    return LiensMatiereMatiere::ParcourirPremiersDuSecondCourant(routine);
}

bool PourChaqueMatiereGEPDeMatiere(uint32_t matiere, const std::function<bool()>& routine)
{
    return LiensMatiereMatiere::ParcourirSecondsDuPremier(matiere, routine);
}

void RecalerMatieresGEPDesRelations()
{
    TraduireApresFluxAncien(TableRelationMatiereMatiereGEP, [](void* h) {
        auto& r = *static_cast<TRelationMatiereMatiereGEP*>(h);
        // The rank is translated in a local copy, so the relation is changed only once a record
        // has been found for it.
        uint32_t matiereGEP = r.MatiereGEP;
        // Left as a rank, the relation would name whatever GEP subject holds that record number.
        if (!TraduireReference(matiereGEP, TableMatiereGEP)) {
            XiSupprimer(h);
            return;
        }
        r.MatiereGEP = matiereGEP;
        // The number is noted first because a refused change, such as one that repeats a pair
        // already stored, is followed by a fresh read of the relation by number. Only if that read
        // succeeds is the relation deleted.
        const uint32_t n = XiNumeroCourant(h);
        if (!XiModifier(h) && XiLireArticle(h, n))
            XiSupprimer(h);
    });
}

// Works in two passes: the links are copied and deleted during the walk, then made again on the
// new GEP subject. With subjects 3 and 8 on the old one and 8 already on the new one, 3 is linked
// to the new one and the creation for 8 is refused, which leaves its existing link alone. The new
// GEP subject must be live, since the old links are gone by the time creation can refuse.
void RedirigerRelationsMatiereMatiereGEP(uint32_t ancienne, uint32_t nouvelle)
{
    std::vector<std::tuple<uint32_t, std::string, std::string>> liens;
    PourChaqueRelationDeMatiereGEP(ancienne, [&] {
        // The subject and both texts are read from the current relation, so they must be copied
        // before it is deleted.
        liens.emplace_back(AccesRelationMatiereMatiereGEP::Courant()->Matiere, CodeMatiereGEPDeRelationCourante(),
                           MatriculeMatiereGEPDeRelationCourante());
        SupprimerRelationMatiereMatiereGEPCourante();
        return false;
    });
    // No modifier: a link changes by being deleted and made again.
    for (const auto& [matiere, code, matricule] : liens)
        CreerRelationMatiereMatiereGEP(matiere, nouvelle, code, matricule);
}

bool CreerRelationMatiereMatiereGEP(uint32_t matiere, uint32_t matiereGEP, std::string_view code,
                                    std::string_view matricule)
{
    return LiensMatiereMatiere::CreerLien(matiere, matiereGEP, [&](TRelationMatiereMatiereGEP& r) {
        PoserTexte(&r, VOK_MEMBRE(TRelationMatiereMatiereGEP, CodeMatiereGEP), 7, code);
        PoserTexte(&r, VOK_MEMBRE(TRelationMatiereMatiereGEP, MatriculeMatiereGEP), 7, matricule);
    });
}

bool ChercherRelationMatiereMatiereGEP(uint32_t matiere, uint32_t matiereGEP)
{
    return LiensMatiereMatiere::ChercherLien(matiere, matiereGEP);
}

// MatiereGEPAssociee gives back only a number, so the pair is searched for afterwards to leave its
// link current.
bool ChercherRelationMatiereMatiereGEPDEtablissement(uint32_t matiere, uint32_t etablissement)
{
    const uint32_t matiereGEP = MatiereGEPAssociee(matiere, etablissement);
    return matiereGEP != 0 && ChercherRelationMatiereMatiereGEP(matiere, matiereGEP);
}

// The argument has no effect: the deletion is requested with true in every case.
bool SupprimerRelationMatiereMatiereGEPCourante(bool)
{
    return AccesRelationMatiereMatiereGEP::SupprimerLeCourant(true);
}

uint32_t MatiereGEPAssociee(uint32_t matiere, uint32_t etablissement)
{
    uint32_t trouvee = 0;
    LiensMatiereMatiere::ParcourirLiensDuPremier(matiere, [&] {
        const uint32_t m = AccesRelationMatiereMatiereGEP::Courant()->MatiereGEP;
        if (!MatiereGEPEstDEtablissement(m, etablissement))
            return false;
        // The first GEP subject of the establishment ends the walk; later ones are not looked at.
        trouvee = m;
        return true;
    });
    return trouvee;
}

// Takes the subject with the same code in preference to the first linked. If the GEP subject's
// code is "MA" and its links lead to subject 4 with code "FR", then subject 9 with code "MA ", the
// answer is 9; were 9 coded "EN", it would be 4.
uint32_t MatiereDeMatiereGEP(uint32_t matiereGEP)
{
    if (matiereGEP == 0)
        return 0;
    const std::string code = SansEspaces(CodeMatiereGEP(matiereGEP));
    uint32_t premiere = 0, trouvee = 0;
    LiensMatiereMatiere::ParcourirLiensDuSecond(matiereGEP, [&] {
        const uint32_t m = AccesRelationMatiereMatiereGEP::Courant()->Matiere;
        // Remembered before the codes are compared, so that a fallback exists even when no code
        // matches.
        if (premiere == 0)
            premiere = m;
        if (SansEspaces(CodeMatiere(m)) != code)
            return false;
        trouvee = m;
        return true;
    });
    return trouvee != 0 ? trouvee : premiere;
}

uint32_t NombreRelationsDeMatiereGEP(uint32_t matiereGEP)
{
    return uint32_t(LiensMatiereMatiere::LiensDuSecond(matiereGEP).size());
}
uint32_t NombreMatieresGEPDeMatiere(uint32_t matiere)
{
    return uint32_t(LiensMatiereMatiere::LiensDuPremier(matiere).size());
}

bool PourChaqueRelationDeMatiere(uint32_t matiere, const std::function<bool()>& routine)
{
    return LiensMatiereMatiere::ParcourirLiensDuPremier(matiere, routine);
}

bool PourChaqueRelationDeMatiereGEP(uint32_t matiereGEP, const std::function<bool()>& routine)
{
    return LiensMatiereMatiere::ParcourirLiensDuSecond(matiereGEP, routine);
}

// Reads the relation that is current at the call, so a caller that deletes it must take the text
// first, as RedirigerRelationsMatiereMatiereGEP does.
std::string CodeMatiereGEPDeRelationCourante()
{
    return TexteCourant(TableRelationMatiereMatiereGEP, VOK_MEMBRE(TRelationMatiereMatiereGEP, CodeMatiereGEP), 7);
}
std::string MatriculeMatiereGEPDeRelationCourante()
{
    return TexteCourant(TableRelationMatiereMatiereGEP, VOK_MEMBRE(TRelationMatiereMatiereGEP, MatriculeMatiereGEP), 7);
}
