// Feeds arbitrary bytes to the readers of groups and group components, record by record in either
// layout of groups, then runs the checks with repair and the walks over what was kept.
#include <cstddef>
#include <cstdint>

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/Classes.h"
#include "model/records/Groupes.h"
#include "model/records/RelationsGroupeComposante.h"
#include "startup/UnitesDuNoyau.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The tables wired as the program wires them.
    static const bool inscrites = (InscrireUnitesDuNoyau(), true);
    (void)inscrites;
    BaseCouranteGuard garde(3);
    InitialiserVersionDuProgramme(EnteteBaseCourante());
    RecreerToutesLesTables();
    InitialiserToutesLesTables();
    CreerClasse("4A");
    CreerClasse("4B");
    InitialiserTranslations();
    const cadre::Table& groupes = groupes::TableGroupe;
    const cadre::Table& relations = TableRelationGroupeComposante;
    size_t i = 0;
    while (i < size) {
        const uint8_t choix = data[i++];
        const cadre::Table& t = choix & 1 ? relations : groupes;
        const cadre::Disposition& l = t.dispositions[(choix >> 1) % t.dispositions.size()];
        if (size - i < l.taille)
            break;
        cadre::EtatTable* e = cadre::Etat(t);
        if (cadre::LireArticle(t, *e, l, data + i, e->h, 0))
            XiAjouter(e->h);
        i += l.taille;
    }
    BaseCourante()->VerifierTables(true, false);
    for (uint32_t g : cadre::NumerosDansIndex(groupes, 0)) {
        NomsComposantesDuGroupe(g, true, 0, ",");
        NombreClassesDuGroupe(g);
        if (cadre::Chercher(groupes, g)) {
            uint32_t attendu = 0;
            groupes::ContratAttenduDuGroupeCourant(attendu);
            groupes::NiveauDesClassesDuGroupe();
        }
    }
    DetruireTranslations();
    BaseCourante()->DetruireTables();
    return 0;
}
