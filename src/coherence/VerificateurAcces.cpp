/*
 * Runs the coherence checks of one base and turns what the checker reports into results the caller
 * can keep. The Verifier and Collecter calls choose a genre, a mode and perhaps one record, then
 * meet in the Executer that takes a function, which maps the answer or an exception to a
 * TResultatVerification. In a collecting run the checker calls back ClasserDernierEchec, which
 * files copies in FCollection; that map reaches the caller only when the run ends normally. A
 * single check leaves its failure in the checker, to be read with Echec or DetacherEchec.
 */
#include "coherence/VerificateurAcces.h"

#include "framework/base/Exception.h"
#include "framework/base/Dictionnaire.h"

#include <exception>

namespace {

// The reason in French: our own exceptions carry it, anything else is named as an internal error.
std::string RaisonDe(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const Exception& x) {
        return x.Message;
    } catch (...) {
        return TraduireCle("Coherence/ErreurInterne");
    }
}

} // namespace

// The kinds come from TypesSansVariantes, not from Types, so later wording rests on that reduced
// set. A list that is empty in the source leaves its pointer null in a fresh copy, so readers must
// test the pointer first.
void TVerificateurEchecAcces::Copier(const TVEchec& echec)
{
    Proprietaire = dynamic_cast<const TVerificateur*>(echec.Proprietaire);
    Types = echec.TypesSansVariantes;
    Nature = echec.Nature;
    GenreEchec = echec.GenreEchec;
    GenreAssocie = echec.GenreAssocie;
    Numero = echec.Numero;
    Occurrences = echec.Occurrences;
    Semaines = echec.Semaines;
    ClasseFrequence = echec.ClasseFrequence;
    IndiceDomaine = echec.IndiceDomaine;
    IndiceFrequence = echec.IndiceFrequence;
    Position = echec.Position;
    SommePlacable = echec.SommePlacable;
    Totaux = echec.Totaux;
    Demandes = echec.Demandes;
    TotauxFrequence = echec.Capacites;
    for (size_t i = 0; i < Listes.size(); ++i)
        if (echec.Listes[i].NombreElements > 0) {
            Listes[i] = std::make_unique<TTableauIndices>(16);
            Listes[i]->Assigner(echec.Listes[i]);
        }
    ModeVerification = echec.ModeVerification;
}

TVerificateurAcces::TVerificateurAcces(int32_t numeroBase)
{
    // A checker that can't be built doesn't stop construction: the reason is kept, and each later
    // run answers Erreur with it.
    try {
        FVerificateur = std::make_unique<TVerificateur>(numeroBase);
    } catch (...) {
        FVerificateur.reset();
        FErreurCreation = RaisonDe(std::current_exception());
    }
}

TVerificateurAcces::~TVerificateurAcces() = default;

void TVerificateurAcces::FixerRappels(std::function<void(int32_t)> progression, std::function<bool()> arret)
{
    if (FVerificateur)
        FVerificateur->FixerEvenements(std::move(progression), std::move(arret));
}

TResultatVerification TVerificateurAcces::Executer(uint8_t genre, uint8_t mode, std::optional<uint32_t> numero,
                                                   TCollectionEchecs* resultat)
{
    // The capture by reference holds because the run ends before this call returns. FVerificateur
    // is tested before the lambda is called.
    return Executer([&](ICollecteurEchecs* collecteur) { return FVerificateur->VerifierRessources(genre, mode, collecteur, numero); },
                    resultat);
}

TResultatVerification TVerificateurAcces::Executer(const std::function<uint8_t(ICollecteurEchecs*)>& run,
                                                   TCollectionEchecs* resultat)
{
    // Cleared before anything can fail, so that after an error the caller doesn't find the
    // failures of an earlier run.
    if (resultat)
        resultat->clear();
    if (!FVerificateur)
        return {TResultatVerification::Erreur,
                FErreurCreation.empty() ? TraduireCle("Coherence/ErreurInterne") : FErreurCreation};
    if (resultat)
        FCollection = std::make_unique<TCollectionEchecs>();
    try {
        // A null collector makes this a single check. The run answers 1 for no failure and 0 for
        // failures, so only a 0 moves the collection out.
        const uint8_t r = run(resultat ? this : nullptr);
        if (resultat && r == 0)
            *resultat = std::move(*FCollection);
        FCollection.reset();
        return {r ? TResultatVerification::SansEchec : TResultatVerification::Echecs, {}};
    } catch (...) {
        // Nothing half-made stays: neither the copies filed so far nor what the run built.
        FCollection.reset();
        FEchecCourant.reset();
        // The reason is taken before the clean-up, whose own exceptions are dropped so that the
        // caller gets the first cause.
        TResultatVerification erreur{TResultatVerification::Erreur, RaisonDe(std::current_exception())};
        try {
            FVerificateur->Vider();
            FVerificateur->Reinitialiser();
        } catch (...) {
        }
        return erreur;
    }
}

TResultatVerification TVerificateurAcces::VerifierRessource(uint8_t genre, uint32_t numero)
{
    return Executer(genre, ModeVerification::Ressources, numero, nullptr);
}

TResultatVerification TVerificateurAcces::VerifierServices(uint32_t professeur)
{
    return Executer(GenreVerif::Professeur, ModeVerification::ProfesseursAvecServices, professeur, nullptr);
}

TResultatVerification TVerificateurAcces::VerifierMatieres(uint32_t classe)
{
    return Executer(GenreVerif::Classe, ModeVerification::ClassesParMatiere, classe, nullptr);
}

TResultatVerification TVerificateurAcces::VerifierCours(uint32_t cours)
{
    return Executer([&](ICollecteurEchecs* collecteur) { return FVerificateur->VerifierCours(cours, collecteur); }, nullptr);
}

TResultatVerification TVerificateurAcces::CollecterCours(TCollectionEchecs& resultat)
{
    return Executer([&](ICollecteurEchecs* collecteur) { return FVerificateur->VerifierCours(std::nullopt, collecteur); },
                    &resultat);
}

TResultatVerification TVerificateurAcces::CollecterRessources(uint8_t genre, TCollectionEchecs& resultat)
{
    return Executer(genre, ModeVerification::Ressources, std::nullopt, &resultat);
}

TResultatVerification TVerificateurAcces::CollecterServices(TCollectionEchecs& resultat)
{
    return Executer(GenreVerif::Professeur, ModeVerification::ProfesseursAvecServices, std::nullopt, &resultat);
}

TResultatVerification TVerificateurAcces::CollecterMatieres(TCollectionEchecs& resultat)
{
    return Executer(GenreVerif::Classe, ModeVerification::ClassesParMatiere, std::nullopt, &resultat);
}

// Null means that there is no failure to copy. A copy that throws partway is still returned, so
// callers must test Valide as well.
std::unique_ptr<TVerificateurEchecAcces> TVerificateurAcces::CopierDernierEchec()
{
    const TVEchec* echec = FVerificateur ? FVerificateur->DernierEchec() : nullptr;
    if (!echec)
        return nullptr;
    auto copie = std::make_unique<TVerificateurEchecAcces>();
    try {
        copie->Copier(*echec);
    } catch (...) {
        // Left with run mode 0: never handed out.
    }
    return copie;
}

// Called back during a run. Copies with equal nature flags share one vector, in the order in which
// they were filed.
void TVerificateurAcces::ClasserDernierEchec()
{
    FEchecCourant.reset();
    auto copie = CopierDernierEchec();
    if (copie && FCollection && copie->Valide())
        (*FCollection)[copie->Nature].push_back(std::move(copie));
}

// The reset ends the life of the pointer returned by the call before, even when no new copy can be
// made.
const TVerificateurEchecAcces* TVerificateurAcces::Echec()
{
    FEchecCourant.reset();
    auto copie = CopierDernierEchec();
    if (copie && copie->Valide())
        FEchecCourant = std::move(copie);
    return FEchecCourant.get();
}

std::unique_ptr<TVerificateurEchecAcces> TVerificateurAcces::DetacherEchec()
{
    Echec();
    return std::move(FEchecCourant);
}
