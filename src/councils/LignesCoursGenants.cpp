/*
 * Lists the courses that may hinder the councils of a session, in two stages. The walk over
 * councils and their courses only gathers distinct record numbers; each course is then tested
 * against the session's dates, and the survivors are sorted. Testing after the walk keeps its
 * changes of current record away from the walk.
 */
#include "councils/LignesCoursGenants.h"

#include "councils/WinConseilDeClasse.h"
#include "councils/WinCoursGenantSession.h"
#include "councils/WinSessionConseil.h"
#include "courses/CellulesCours.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

void TrierCoursGenants(std::vector<uint32_t>& cours, uint32_t session, uint8_t codeTri)
{
    std::vector<std::pair<int64_t, uint32_t>> cles;
    cles.reserve(cours.size());
    const TModeleLignesCours& modele = ModeleLignesCours();
    for (const uint32_t k : cours)
        cles.emplace_back(codeTri == CodeTriPriorite ? (CoursEstGenantPourSession(k, session) ? 0 : 1)
                                                     : modele.CleDeTri(k, codeTri),
                          k);
    // Pairs compare by key, then by record number, so courses with equal keys keep a fixed order
    // from one listing to the next.
    std::sort(cles.begin(), cles.end());
    for (size_t i = 0; i < cles.size(); ++i)
        cours[i] = cles[i].second;
}

std::vector<uint32_t> CoursGenantsDeSession(uint32_t session, uint8_t codeTri)
{
    std::vector<uint32_t> cours;
    TCours* table = TableCoursCourante();
    if (table == nullptr || session == 0 || !ExisteSessionConseil(session))
        return cours;
    // The listing moves the current course and session; the guards give the caller's positions
    // back on return.
    XiPositionGuard gardeCours(table);
    XiPositionGuard gardeSession(cadre::Handle(TableSessionConseil));
    std::unordered_set<uint32_t> vus;
    std::vector<uint32_t> candidats;
    LireSessionConseil(session);
    ParcourirConseilsDeSession(session, [&] {
        const uint32_t conseil = XiNumeroCourant(ConseilsDeClasse::Courant());
        ParcourirCoursGenantsDuConseil(conseil, false, [&] {
            const uint32_t k = XiNumeroCourant(TableCoursCourante());
            // A course met under several councils is inserted once, so it gives one row.
            if (vus.insert(k).second)
                candidats.push_back(k);
            return 0;
        });
        return false;
    });
    // Only those with an occurrence inside the session.
    for (const uint32_t k : candidats)
        if (LireSessionConseil(session) && ChercherCours(k) && CoursCourantDansSessionCourante())
            cours.push_back(k);
    TrierCoursGenants(cours, session, codeTri);
    return cours;
}

