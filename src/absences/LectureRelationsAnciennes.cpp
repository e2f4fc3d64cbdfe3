/*
 * Reads the old relation block record by record: each one is widened to the 88-byte form, turned
 * into links of the current tables, then stored as it was read. The first genre of the record
 * selects the kind of link, and resource numbers are translated from the old base to the current
 * one before a link is made. A link whose resources cannot be translated or do not qualify is
 * passed over without stopping the load, while the old record is still stored. The reader is
 * registered under a rank that places it after the resources, because the translations must exist
 * by then.
 */
#include "absences/LectureRelationsAnciennes.h"

#include "datafile/NetBase.h"
#include "datafile/CadreTables.h"
#include "datafile/ControlesLecture.h"
#include "datafile/EtapesChargement.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Salles.h"
#include "model/records/WinAffRessource.h"

#include <cstring>
#include <span>
#include <vector>

namespace lecture_relations_anciennes {
namespace {

namespace R = RelationAncienne;
namespace G = GenreRessource;

// Right after the resources, whose translations every record needs.
constexpr int32_t RangAncienRelationsRessources = 342;
constexpr const char* NomBlocRelationsRessources = "RELATIONRESSOURCE";

// The 60-byte layout of majors before 7 (the larger ones are the 88-byte form, cut after 84 bytes).
namespace Court {
// The offsets leave no gap around the names: the first runs from 12 for 17 bytes up to Genre2 at
// 29, the second from 36 for 20 bytes up to Partition at 56. A change to one width therefore moves
// the field after it.
constexpr uint32_t Taille = 60, Numero = 0, Drapeau = 4, Genre1 = 5, Ressource1 = 8, Nom1 = 12, LargeurNom1 = 17,
                   Genre2 = 29, Ressource2 = 32, Nom2 = 36, LargeurNom2 = 20, Partition = 56;
}

// The record that an older resource of that genre became; false when there is none.
bool Traduite(uint32_t& ressource, uint8_t genre) { return ressource != 0 && TraduireRessourceAncienne(ressource, genre); }

// Expects numbers already translated. The group is read first, so a component is not attached to a
// group that is absent from the table; the component itself is not checked here.
void AjouterComposante(uint32_t groupe, uint32_t composante, uint8_t genre)
{
    void* groupes = cadre::Handle(groupes::TableGroupe);
    auto* r = cadre::Article<TRelationGroupeComposante>(TableRelationGroupeComposante);
    if (!groupes || !r || !XiLireArticle(groupes, groupe))
        return;
    std::memset(r, 0, sizeof *r);
    r->Groupe = groupe;
    r->Composante = composante;
    r->GenreComposante = genre;
    AjouterRelationGroupeComposanteCourante();
}

// The link is refused when both numbers are the same part, which is what a self record of a part
// gives once translated.
void AjouterPartiesLiees(uint32_t partie1, uint32_t partie2)
{
    if (partie1 == partie2 || !cadre::Existe(TablePartieDeClasse, partie1) || !cadre::Existe(TablePartieDeClasse, partie2))
        return;
    cadre::InitialiserCourant(TableRelationPartiesDeClasse);
    auto* r = cadre::Article<TRelationPartiesDeClasse>(TableRelationPartiesDeClasse);
    if (!r)
        return;
    std::memset(r, 0, sizeof *r);
    r->Partie1 = partie1;
    r->Partie2 = partie2;
    cadre::AjouterCourant(TableRelationPartiesDeClasse);
}

// A room of several occurrences (a group) and one room alone; the room takes its rank in the rooms' order.
void AjouterSalleAuGroupe(uint32_t groupe, uint32_t salle)
{
    if (!SalleExiste(groupe) || !SalleExiste(salle) || NombreDOccurencesRessource(G::Salle, groupe) < 2 ||
        NombreDOccurencesRessource(G::Salle, salle) != 1)
        return;
    auto* r = cadre::Article<TRelationSalles>(TableRelationSalles);
    void* salles = cadre::Handle(TableSalle);
    if (!r || !salles)
        return;
    std::memset(r, 0, sizeof *r);
    r->GroupeDeSalles = groupe;
    r->Salle = salle;
    r->Priorite = XiPositionDeArticle(salles, salle, 3);
    AjouterRelationSallesCourante();
}

// Works on local copies of the resource numbers because Traduite overwrites its argument; the
// record itself keeps the old numbers and can be stored unchanged afterwards.
void TraiterRelation(const TRelationAncienne& r)
{
    const uint8_t genre1 = r[R::Genre1], genre2 = r[R::Genre2];
    const uint32_t ressource1 = octets::GetU32(&r[R::Ressource1]), ressource2 = octets::GetU32(&r[R::Ressource2]);
    // A self record carries the extracted flag of a resource kept under the same genre.
    uint32_t soi = ressource1;
    // The translation comes last in the condition, so soi is translated only for a self record,
    // and propre is true only if that succeeded. ExtraireRessource thus receives a current number.
    const bool propre = genre1 == genre2 && ressource1 == ressource2 && Traduite(soi, genre1);
    const bool extrait = r[R::Drapeau] != 0;
    switch (genre1) {
    case G::Professeur:
    case G::Classe:
        if (propre)
            ExtraireRessource(genre1, soi, extrait);
        break;
    case G::Groupe: {
        if (propre)
            ExtraireRessource(genre1, soi, extrait);
        uint32_t groupe = ressource1, composante = ressource2;
        // A self record of a group stops here, its second genre being neither a class nor a part.
        // The component is translated under its own genre, genre2, not under that of the group.
        if ((genre2 == G::Classe || genre2 == G::Partie) && Traduite(groupe, G::Groupe) && Traduite(composante, genre2))
            AjouterComposante(groupe, composante, genre2);
        break;
    }
    case G::Partie: {
        uint32_t partie1 = ressource1, partie2 = ressource2;
        if (Traduite(partie1, G::Partie) && Traduite(partie2, G::Partie))
            AjouterPartiesLiees(partie1, partie2);
        break;
    }
    case G::Salle: {
        if (propre)
            ExtraireRessource(genre1, soi, extrait);
        // A self record of a room also comes this far, with the same room on both sides.
        // AjouterSalleAuGroupe then adds nothing, since one room cannot have at least two
        // occurrences and exactly one.
        uint32_t groupe = ressource1, salle = ressource2;
        if (genre2 == G::Salle && Traduite(groupe, G::Salle) && Traduite(salle, G::Salle))
            AjouterSalleAuGroupe(groupe, salle);
        break;
    }
    default: break;
    }
}

} // namespace
} // namespace lecture_relations_anciennes

using namespace lecture_relations_anciennes;

uint32_t TailleRelationAncienneVersion(const TypeVersion& version)
{
    if (version.Majeure < 7)
        return Court::Taille;
    return version.Majeure < 9 ? 84 : TailleRelationAncienne;
}

TRelationAncienne RelationAncienneUnifiee(const uint8_t* lue, const TypeVersion& version)
{
    // Zeroed at the start, so the fields a shorter stored form does not fill read as 0: with an
    // 84-byte record, the last four bytes stay 0.
    TRelationAncienne r{};
    const uint32_t taille = TailleRelationAncienneVersion(version);
    if (taille == Court::Taille) {
        // The short form has other offsets and narrower names, so it is moved field by field; the
        // two longer forms share their offsets and are copied in one block below.
        std::memcpy(&r[R::Numero], lue + Court::Numero, 4);
        r[R::Drapeau] = lue[Court::Drapeau];
        r[R::Genre1] = lue[Court::Genre1];
        std::memcpy(&r[R::Ressource1], lue + Court::Ressource1, 4);
        cadre::CopierTexte(&r[R::Nom1], R::LargeurNom, lue + Court::Nom1, Court::LargeurNom1);
        r[R::Genre2] = lue[Court::Genre2];
        std::memcpy(&r[R::Ressource2], lue + Court::Ressource2, 4);
        cadre::CopierTexte(&r[R::Nom2], R::LargeurNom, lue + Court::Nom2, Court::LargeurNom2);
        std::memcpy(&r[R::Partition], lue + Court::Partition, 4);
        return r;
    }
    std::memcpy(r.data(), lue, taille);
    // A length byte past its field would make the names' index read over the next fields.
    cadre::CopierTexte(&r[R::Nom1], R::LargeurNom, lue + R::Nom1, R::LargeurNom);
    cadre::CopierTexte(&r[R::Nom2], R::LargeurNom, lue + R::Nom2, R::LargeurNom);
    return r;
}

void LireRelationsAnciennes(TFluxAncienFormat& flux, uint32_t nombre)
{
    const TypeVersion& version = EnteteBaseCourante();
    const uint32_t taille = TailleRelationAncienneVersion(version);
    // Comes before the loop so that a count larger than the remaining data is caught before a
    // record has changed the tables.
    flux.ExigerReste(nombre, taille);
    std::vector<uint8_t> lue(taille);
    for (uint32_t i = 0; i < nombre; ++i) {
        flux.LireOctets(lue.data(), lue.size());
        // The conversion gives a separate array, so the buffer lue can be filled again by the next
        // record.
        const TRelationAncienne r = RelationAncienneUnifiee(lue.data(), version);
        TraiterRelation(r);
        // A record stored twice is kept once, as the links it gives; the base still opens.
        if (!AjouterRelationAncienne(std::span<const uint8_t, TailleRelationAncienne>(r)) && XiResultat == -2)
            XiResultat = 0;
        // Run after each record: only the duplicate result -2 has been reset to 0 above, so
        // another failure is still in XiResultat at this point.
        ControlerChargement();
    }
}

// Must run before a base of the old format is loaded. The number of records is not read from the
// block by this unit; it is looked up under the block's name when the reader is called.
void InscrireLectureRelationsAnciennes()
{
    VOK_UNITE_INSCRITE();
    InscrireLecteurTableAncienFormat(RangAncienRelationsRessources, NomBlocRelationsRessources,
                                     [](TFluxAncienFormat& flux, const TypeVersion&) {
                                         LireRelationsAnciennes(flux, cadre::CompteAncienFormat(NomBlocRelationsRessources));
                                     });
}
