/*
 * Runs a consistency check of the timetable data as a resumable sequence of steps: courses,
 * occupation of teachers, classes and rooms, cross-check, then subjects. Poursuivre searches the
 * current step until it finds a failure to show, keeps it in FCourant and returns; the next call
 * passes over it and goes on from there. Reverifier tests the shown failure again after a
 * correction. FEtape and FSousEtape say where the round stands, while FResultats gathers the flags
 * from which TexteEtape words the conclusion.
 */
#include "coherence/AnalyseurCoherence.h"
#include "model/courses/LectureCours.h"

#include "datafile/Xi.h"
#include "framework/base/Format.h"
#include "framework/base/Dictionnaire.h"
#include "framework/base/EntitesHtml.h"
#include "model/records/Cours.h"

#include <algorithm>
#include <bit>

namespace {

bool Contient(const std::vector<uint32_t>& liste, uint32_t valeur)
{
    return std::find(liste.begin(), liste.end(), valeur) != liste.end();
}

// The indexed list counts from 1 and may be absent, in which case the result is empty.
std::vector<uint32_t> Enregistrements(const std::unique_ptr<TTableauIndices>& liste)
{
    std::vector<uint32_t> r;
    if (liste)
        for (int32_t i = 1; i <= liste->NombreElements; ++i)
            r.push_back(liste->Element(i));
    return r;
}

// A course that cannot be read counts as not imposed, so its failure is still shown.
bool CoursImpose(uint32_t cours)
{
    TCours c{};
    return LireCours(cours, c) && c.Etat == EtatCours::Impose;
}

} // namespace

TAnalyseurCoherence::TAnalyseurCoherence(int32_t numeroBase) : FAcces(std::make_unique<TVerificateurAcces>(numeroBase))
{
    // Called even without callbacks, because it also gives the checker its stop test. That test
    // captures this, so the analyser must stay at the same address while FAcces uses it.
    FixerRappels(nullptr, nullptr);
}

TAnalyseurCoherence::~TAnalyseurCoherence() = default;

void TAnalyseurCoherence::FixerRappels(std::function<void(int32_t)> progression, std::function<void()> pomper)
{
    FPomper = std::move(pomper);
    FAcces->FixerRappels(std::move(progression), [this] { return Arreter(); });
}

bool TAnalyseurCoherence::Arreter()
{
    // Pumping comes first so that an interruption recorded meanwhile is seen by this very call.
    if (FPomper)
        FPomper();
    return (FResultats & ResultatCoherence::Interrompu) != 0;
}

// FDecochees holds the unticked steps, the step of value n on bit n - 1: value 3 is skipped when
// the mask contains 4. With a mask of 0 the whole range is ticked.
bool TAnalyseurCoherence::EtapeCochee(uint8_t etape) const
{
    return etape >= EtapeCoherence::Cours && etape <= EtapeCoherence::Matieres && !((FDecochees >> (etape - 1)) & 1);
}

void TAnalyseurCoherence::NoterErreur(const TResultatVerification& r)
{
    // The check could not go to its end: the round ends as incomplete, naming the reason.
    FErreur = r.Message.empty() ? TraduireCle("Coherence/ErreurInterne") : r.Message;
    // Interrompu makes EtapeSuivante jump to the end; Erreur makes TexteEtape show FErreur instead
    // of blaming the user.
    FResultats |= ResultatCoherence::Interrompu | ResultatCoherence::Erreur;
}

void TAnalyseurCoherence::EtapeSuivante()
{
    for (;;) {
        // Failures passed over are remembered for the current sub-step alone.
        FIgnores.clear();
        if (FResultats & ResultatCoherence::Interrompu) {
            FEtape = EtapeCoherence::Fin;
            return;
        }
        switch (FEtape) {
        case EtapeCoherence::Ouverture:
            // Results and error are cleared on leaving the opening, not on reaching the end, so
            // the conclusion of a finished round can still be read.
            FResultats = 0;
            FErreur.clear();
            FEtape = EtapeCoherence::Cours;
            FSousEtape = 1;
            break;
        case EtapeCoherence::Cours:
            FEtape = EtapeCoherence::Occupation;
            FSousEtape = GenreVerif::Professeur;
            break;
        case EtapeCoherence::Occupation:
            if (FSousEtape == GenreVerif::Professeur)
                FSousEtape = GenreVerif::Classe;
            else if (FSousEtape == GenreVerif::Classe)
                FSousEtape = GenreVerif::Salle;
            else {
                FEtape = EtapeCoherence::Croisee;
                FSousEtape = 0;
            }
            break;
        case EtapeCoherence::Croisee:
            if (FSousEtape == 0)
                FSousEtape = 2;
            else {
                FEtape = EtapeCoherence::Matieres;
                FSousEtape = 1;
            }
            break;
        case EtapeCoherence::Matieres:
            FEtape = EtapeCoherence::Fin;
            FSousEtape = 1;
            break;
        default:
            FEtape = EtapeCoherence::Ouverture;
            FSousEtape = 1;
            break;
        }
        // An unticked step keeps the loop turning: unticked Occupation runs through teachers,
        // classes and rooms without stopping and goes on to Croisee.
        if (FEtape == EtapeCoherence::Fin || EtapeCochee(FEtape))
            return;
    }
}

// Prefers the simplest failure: the nature with the fewest bits set, then the lowest value. Among
// natures 3, 4 and 2 the bit counts are 2, 1 and 1, so 2 wins. Copies that are null or that passe
// accepts are skipped, and the result is null when none remains.
std::unique_ptr<TVerificateurEchecAcces>
TAnalyseurCoherence::ChoisirEchec(TCollectionEchecs& collection,
                                  const std::function<bool(const TVerificateurEchecAcces&)>& passe)
{
    std::vector<std::unique_ptr<TVerificateurEchecAcces>>* meilleur = nullptr;
    size_t position = 0;
    uint32_t drapeaux = 0;
    int bits = 0;
    for (auto& [nature, copies] : collection) {
        for (size_t i = 0; i < copies.size(); ++i) {
            if (!copies[i] || passe(*copies[i]))
                continue;
            const int n = std::popcount(nature);
            if (!meilleur || n < bits || (n == bits && nature < drapeaux)) {
                meilleur = &copies;
                position = i;
                drapeaux = nature;
                bits = n;
            }
            // The copies under one key share its rank, so the first acceptable one stands for
            // them.
            break;
        }
    }
    if (!meilleur)
        return nullptr;
    // Ownership leaves the collection, whose slot becomes null.
    return std::move((*meilleur)[position]);
}

// A null result can mean that nothing was found or that the check failed. In the second case
// NoterErreur has set the interruption flag, so the caller's next EtapeSuivante ends the round.
std::unique_ptr<TInterpretationEchec> TAnalyseurCoherence::ChercherEchec()
{
    TCollectionEchecs collection;
    TResultatVerification r;
    switch (FEtape) {
    case EtapeCoherence::Cours:
        r = FAcces->CollecterCours(collection);
        break;
    case EtapeCoherence::Occupation:
        r = FAcces->CollecterRessources(FSousEtape, collection);
        break;
    case EtapeCoherence::Croisee:
        if (FSousEtape != 0)
            return nullptr;
        r = FAcces->CollecterServices(collection);
        break;
    case EtapeCoherence::Matieres:
        r = FAcces->CollecterMatieres(collection);
        break;
    default:
        return nullptr;
    }
    if (r == TResultatVerification::Erreur) {
        NoterErreur(r);
        return nullptr;
    }
    if (r == TResultatVerification::SansEchec)
        return nullptr;
    const bool cours = FEtape == EtapeCoherence::Cours;
    auto copie = ChoisirEchec(collection, [&](const TVerificateurEchecAcces& e) {
        // Imposed courses are left out in the course step alone, the one where Numero is looked up
        // as a course.
        return Contient(FIgnores, IdentifiantEchec(e)) || (cours && CoursImpose(e.Numero));
    });
    return CreerInterpretation(std::move(copie));
}

// Checks one record again using the current step and sub-step, so it must run before the analyser
// moves on. Null stands for a solved problem as well as for an error; callers tell them apart by
// the Erreur flag in FResultats.
std::unique_ptr<TInterpretationEchec> TAnalyseurCoherence::ReverifierEchec(const TInterpretationEchec& explication)
{
    const uint32_t r = explication.EnregistrementEchec();
    TResultatVerification resultat;
    switch (FEtape) {
    case EtapeCoherence::Cours:
        resultat = FAcces->VerifierCours(r);
        break;
    case EtapeCoherence::Occupation:
        resultat = FAcces->VerifierRessource(FSousEtape, r);
        break;
    case EtapeCoherence::Croisee:
        if (FSousEtape != 0)
            return nullptr;
        resultat = FAcces->VerifierServices(r);
        break;
    case EtapeCoherence::Matieres:
        resultat = FAcces->VerifierMatieres(r);
        break;
    default:
        return nullptr;
    }
    if (resultat == TResultatVerification::Erreur) {
        NoterErreur(resultat);
        return nullptr;
    }
    if (resultat == TResultatVerification::SansEchec)
        return nullptr;
    auto copie = FAcces->DetacherEchec();
    if (copie && FEtape == EtapeCoherence::Matieres) {
        // Only a failure among the subjects of the one shown is the same problem.
        const std::vector<uint32_t> avant = Enregistrements(explication.Echec().Listes[4]);
        // If subjects 4 and 7 were shown, a new failure on 7 alone is still the same problem, but
        // one on 7 and 9 is another.
        for (uint32_t m : Enregistrements(copie->Listes[4]))
            if (!Contient(avant, m))
                return nullptr;
    }
    return CreerInterpretation(std::move(copie));
}

bool TAnalyseurCoherence::EchecsDifferents(const TInterpretationEchec& ancien, const TInterpretationEchec* nouveau)
{
    if (!nouveau)
        return true;
    const TypeDiagnostics a = ancien.GenresComparables(), n = nouveau->GenresComparables();
    // Just the kinds added count here: going from kinds A and B to A alone passes this test, while
    // going to A and C makes the failures different.
    if (!(n - a).EstVide())
        return true;
    const TVerificateurEchecAcces& e = ancien.Echec();
    if (e.GenreEchec == GenreVerif::Classe &&
        (e.ModeVerification == ModeVerification::Ressources || e.ModeVerification == ModeVerification::ClassesParMatiere)) {
        // For these class checks the records of list 1 must match too, in whatever order: 3 and 5
        // against 5 and 3 is the same failure, against 3 and 8 a different one.
        const std::vector<uint32_t> pa = Enregistrements(e.Listes[1]), pn = Enregistrements(nouveau->Echec().Listes[1]);
        if (pa.size() != pn.size())
            return true;
        for (uint32_t p : pa)
            if (!Contient(pn, p))
                return true;
    }
    return false;
}

void TAnalyseurCoherence::Poursuivre()
{
    // After an interruption the round cannot be resumed, so everything is reset and the checks
    // start again from the opening.
    if (FResultats & ResultatCoherence::Interrompu) {
        FEtape = EtapeCoherence::Ouverture;
        FSousEtape = 1;
        FResultats = 0;
        FErreur.clear();
        FIgnores.clear();
        FCourant.reset();
    }
    if (FCourant) {
        // The user passes over the failure shown.
        auto nouveau = ReverifierEchec(*FCourant);
        // The failure is rechecked because the user may have corrected it before moving on. If it
        // is unchanged, it is marked as remaining and ignored in later searches of this sub-step;
        // otherwise nothing is recorded against the round.
        if (nouveau && nouveau->GenresComparables() == FCourant->GenresComparables() &&
            !EchecsDifferents(*FCourant, nouveau.get())) {
            FResultats |= ResultatCoherence::IncoherencesSubsistent;
            FIgnores.push_back(nouveau->Identifiant());
        }
        FCourant.reset();
    } else if (FEtape == EtapeCoherence::Fin) {
        EtapeSuivante();
    }
    // The step is searched again before advancing, because it may hold further failures after the
    // one just shown. Without FIgnores, a failure passed over would come back on each call.
    while (FEtape != EtapeCoherence::Fin) {
        if (FPomper)
            FPomper();
        if (auto explication = ChercherEchec()) {
            FResultats |= ResultatCoherence::EchecMontre;
            FCourant = std::move(explication);
            return;
        }
        EtapeSuivante();
    }
}

TAnalyseurCoherence::TReverification TAnalyseurCoherence::Reverifier()
{
    if (!FCourant)
        return TReverification::Resolu;
    auto nouveau = ReverifierEchec(*FCourant);
    // Tested before the comparison, since an error also gives a null failure, which
    // EchecsDifferents would report as solved.
    if (FResultats & ResultatCoherence::Erreur)
        return TReverification::Erreur;
    // FCourant is kept here; the next Poursuivre rechecks and drops it. Past this test nouveau is
    // not null, because null always counts as different.
    if (EchecsDifferents(*FCourant, nouveau.get()))
        return TReverification::Resolu;
    const bool memes = nouveau->GenresComparables() == FCourant->GenresComparables();
    FCourant = std::move(nouveau);
    return memes ? TReverification::Subsiste : TReverification::Aggrave;
}

void TAnalyseurCoherence::Extraire()
{
    if (FCourant)
        FCourant->Extraire();
}

// The steps in progress return their own title and detail. The end step falls out of the switch to
// the conclusion built from FResultats.
std::string TAnalyseurCoherence::TexteEtape() const
{
    switch (FEtape) {
    case EtapeCoherence::Ouverture:
        return "<b>" + TraduireCle("FicCoherenceBase_RS_EtapeGenerale") + "</b><p></p>" +
               TraduireCle("FicCoherenceBase_RS_EtapeGeneraleDetail");
    case EtapeCoherence::Cours:
        return "<b>" + TraduireCle("FicCoherenceBase_RS_EtapeCours") + "</b><p>" +
               TraduireCle("FicCoherenceBase_RS_EtapeCoursDetail") + "</p>";
    case EtapeCoherence::Occupation: {
        std::string p;
        switch (FSousEtape) {
        case GenreVerif::Professeur:
            p = TraduireCle("FicCoherenceBase_RS_desProfs");
            break;
        case GenreVerif::Classe:
            p = TraduireCle("FicCoherenceBase_RS_desClasses");
            break;
        case GenreVerif::Salle:
            p = TraduireCle("FicCoherenceBase_RS_desSalles");
            break;
        default:
            p = TraduireCle("FicCoherenceBase_RS_desRessources");
            break;
        }
        return "<b>" + TraduireCle("FicCoherenceBase_RS_EtapeOccupation") + " " + p + "</b><p></p>" +
               TraduireCle("FicCoherenceBase_RS_EtapeOccupationDetail") + " " + p;
    }
    case EtapeCoherence::Croisee:
        if (FSousEtape == 0)
            return "<b>" + TraduireCle("FicCoherenceBase_RS_EtapeCroiseeParProf") + "</b><p></p>" +
                   TraduireCle("FicCoherenceBase_RS_EtapeCroiseeParProfDetail");
        return "<b>" + TraduireCle("FicCoherenceBase_RS_EtapeCroiseeParClasse") + "</b><p></p>" +
               TraduireCle("FicCoherenceBase_RS_EtapeCroiseeParClasseDetail");
    case EtapeCoherence::Matieres:
        return "<b>" + TraduireCle("FicCoherenceBase_RS_EtapeMatieres") + "</b><p>" +
               TraduireCle("FicCoherenceBase_RS_EtapeMatieresDetail") + "</p>";
    default:
        break;
    }

    const bool interrompu = (FResultats & ResultatCoherence::Interrompu) != 0;
    std::string texte;
    if (interrompu) {
        // The error message is free text and is escaped before joining the HTML; the translated
        // texts are inserted as they are.
        const std::string raison = (FResultats & ResultatCoherence::Erreur)
                                       ? TNoeudTexteHtml::EchapperHtml(FErreur, true)
                                       : TraduireCle("FicCoherenceBase_RS_InterruptionParUtilisateur");
        texte = "<b><Font Color=\"red\">" + TraduireCle("FicCoherenceBase_RS_EtapeIncomplete") + "</Font></b><p>" + raison + "<br>";
    } else {
        texte = "<b>" + TraduireCle("FicCoherenceBase_RS_EtapeFin") + "</b><p>";
    }
    std::string fin;
    // The order of the tests matters: a failure passed over outweighs the rest, then come failures
    // shown in a complete round, then in an interrupted one. EchecMontre alone, with the full set
    // of steps ticked, gives the "corrected" text followed by the red advice to run again. An
    // interrupted round that showed no failure adds nothing to its reason.
    if (FResultats & ResultatCoherence::IncoherencesSubsistent)
        fin = TraduireCle("FicCoherenceBase_RS_IncoherencesSubsistent");
    else if ((FResultats & ResultatCoherence::EchecMontre) && !interrompu)
        fin = (ToutesEtapesCochees() ? TraduireCle("FicCoherenceBase_RS_IncoherencesCorrigees")
                                     : TraduireCle("FicCoherenceBase_RS_IncoherencesCorrigeesSurCoches")) +
              " <Font Color=\"red\">" + TraduireCle("FicCoherenceBase_RS_Relancez") + "</Font>";
    else if (FResultats & ResultatCoherence::EchecMontre)
        fin = TraduireCle("FicCoherenceBase_RS_IncoherencesPartiellementCorrigees");
    else if (!interrompu)
        fin = ToutesEtapesCochees() ? TraduireCle("FicCoherenceBase_RS_IncoherencesAucune")
                                    : TraduireCle("FicCoherenceBase_RS_IncoherencesAucuneSurCoches");
    // Closes the paragraph that both branches above leave open.
    return texte + fin + "</p>";
}
