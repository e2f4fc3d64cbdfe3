/*
 * Writes the articles of an STS-Web XML file into the application's tables. ImporterFichierSTS
 * loads the whole file into the exchange's tables, then takes them one by one and has their
 * articles integrate themselves, while InscrireIntegrationSTS supplies the article class with the
 * functions that pick a handler by kind. Most handlers add a record, or find the one already
 * there, and keep its number as the article's correspondence, so that later articles can turn a
 * file reference into a record. They work on each table's current record and share the exchange's
 * mode and establishment, settled by AvantCreationUAJ. A null result means success; otherwise the
 * status tells what stopped the article.
 */
#include "exchange/sts/IntegrationSTS.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/gepdedbf.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMEFStat4GEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/sts/ArticlesSTS.h"
#include "exchange/sts/LecteurSTS.h"
#include "exchange/sts/RessourcesSTS.h"
#include "forecast/tables/WinAHE.h"
#include "forecast/tables/WinPonderation.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Format.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Civilites.h"
#include "model/records/NomenclaturesProfesseurs.h"
#include "model/records/TablesReference.h"
#include "model/records/WinContrat.h"
#include "model/records/WinEtablissement.h"
#include "platform/TexteAscii.h"
#include "settings/InfosBase.h"

#include <cmath>
#include <cstddef>

namespace {

// Strips spaces only, not tabs or line ends. For "  MATHS " the first letter is at 2 and the last
// at 6, so 6 - 2 + 1 = 5 characters are kept.
std::string SansBlancsIntegrationSTS(const std::string& texte)
{
    const size_t debut = texte.find_first_not_of(' ');
    // Text that is empty or all spaces ends here; substr would throw if given npos as its start.
    if (debut == std::string::npos)
        return std::string();
    return texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
}

// Does nothing when the article's table is not a TTableImportExport, since only that class holds
// correspondences.
void GarderCorrespondanceSTS(TArticleSTSWeb& article, uint32_t enregistrement)
{
    if (auto* table = dynamic_cast<TTableImportExport*>(article.Table()))
        table->FixerCorrespondance(article.Numero(), enregistrement);
}

// Add, or when the table refuses the record, find the one of the same key; the record found or added is
// the article's correspondence. `trouve` says which way it went.
template <class Remplir, class Ajouter, class ChercherCle>
TErreurStatut* AjouterOuTrouverSTS(TArticleSTSWeb& article, const cadre::Table& table, Remplir remplir, Ajouter ajouter,
                                   ChercherCle chercher, bool* trouve = nullptr)
{
    // The work record must be filled before `ajouter`, which takes its values from it.
    remplir();
    bool ajoute = ajouter();
    if (trouve != nullptr)
        *trouve = !ajoute;
    // The search runs only after a refused add. It must leave the found record current, because
    // the number kept below is that of the table's current record.
    if (!ajoute && !chercher())
        return article.ErreurTransfert();
    GarderCorrespondanceSTS(article, NumeroCourantSTS(table));
    return nullptr;
}

// The table's work record seen as a T. Callers test the pointer for null before filling it.
template <class T>
T* TravailSTS(const cadre::Table& table)
{
    return Article<T>(table);
}

// AjouterOuTrouverSTS with the table's work record made anew by `initialiser`, then filled by `remplir`.
template <class T, class Initialiser, class Remplir, class Ajouter, class ChercherCle>
TErreurStatut* AjouterOuTrouverNouveauSTS(TArticleSTSWeb& article, const cadre::Table& table, Initialiser initialiser,
                                          Remplir remplir, Ajouter ajouter, ChercherCle chercher, bool* trouve = nullptr)
{
    // The reset comes first so that values left by the previous article do not pass into this one;
    // fields that `remplir` leaves alone keep what `initialiser` gave them.
    const auto nouveau = [&] {
        initialiser();
        if (T* m = TravailSTS<T>(table))
            remplir(m);
    };
    return AjouterOuTrouverSTS(article, table, nouveau, ajouter, chercher, trouve);
}

// A GEP code list whose records carry one flag (the article's field 3 beside its code, field 0): the record
// made with both, or the one of that code found and its flag set by `modifier`.
template <class T, class Initialiser, class Ajouter, class ChercherCode, class ModifierDrapeau>
TErreurStatut* IntegrerCodeEtDrapeauSTS(TArticleSTSWeb& article, const cadre::Table& table, uint8_t T::*drapeau,
                                         Initialiser initialiser, Ajouter ajouter, ChercherCode chercher,
                                         ModifierDrapeau modifier)
{
    const std::string code = article.GetString(0);
    const bool valeur = article.GetBooleen(3);
    bool trouve = false;
    // The code is both the field written and the key searched, so an article whose code is already
    // in the list falls back on that record.
    TErreurStatut* e = AjouterOuTrouverNouveauSTS<T>(
        article, table, initialiser,
        [&](T* m) {
            PoserTexte(m, offsetof(T, Code), sizeof(m->Code), code);
            m->*drapeau = valeur ? 1 : 0;
        },
        ajouter, [&] { return chercher(code); }, &trouve);
    // A new record already got its flag from the lambda above; only a found one, now current,
    // still needs it.
    if (e == nullptr && trouve)
        modifier(valeur);
    return e;
}

// Gives 0 when the article has no exchange, which matches none of the mode tests in the handlers.
uint8_t ModeDeLEchange(const TArticleSTSWeb& article)
{
    return article.Echange != nullptr ? article.Echange->Mode : 0;
}

// The status is allocated here and belongs to whoever receives it; ImporterFichierSTS holds it in
// a unique_ptr.
TErreurStatut* NumeroRefuseSTS(const std::string& numero, const std::string& classe)
{
    return new TErreurStatut(TraduireCleFormat("IntegrationSTSNumeroEtablissementInvalide", {numero, classe}),
                             StatutSTS::AvertissementArret);
}

// ---- The establishment and its year ------------------------------------------------------------------

TErreurStatut* AvantCreationUAJ(TArticleSTSWeb& article)
{
    // Settles which establishment the exchange writes to, before the UAJ article is created. Null
    // lets the creation go on.
    TImportExport* echange = article.Echange;
    if (echange == nullptr)
        return nullptr;
    // An empty number is let through, as it has its own branch further down; only a number that is
    // present and malformed is refused.
    const std::string code = article.GetString(0);
    if (!code.empty() && !NumeroEtablissementSTSValide(code))
        return NumeroRefuseSTS(code, article.ClassName());
    // In mode 1 no establishment is chosen here and any earlier choice is cleared; the other modes
    // go on to pick one.
    const uint8_t mode = echange->Mode;
    if (mode == 1) {
        echange->Etablissement = 0;
        return nullptr;
    }
    // An establishment already set on the exchange comes before the default one. It is a starting
    // point that the check of the number may replace through `sortie`.
    uint32_t choisi = echange->Etablissement != 0 ? echange->Etablissement : EtablissementParDefaut();
    if (!code.empty()) {
        std::string message;
        uint32_t sortie = 0;
        if (!ControlerEtablissement(code, mode, sortie, &message, choisi)) {
            if (!message.empty())
                return new TErreurStatut(message, StatutSTS::AvertissementArret);
            // A refusal without a message gives an abandon with empty text, whereas a refusal with
            // one is reported as a warning that stops.
            return new TErreurStatut(std::string(), StatutSTS::Abandon);
        }
        choisi = sortie;
        // The establishment takes the file's number as its STS-Web number when it had none.
        if (mode >= 3 && ChercherEtablissement(choisi) && NumeroRNESTSEtablissementCourant().empty())
            ModifierNumeroRNESTSEtablissementCourant(code);
    } else if (NombreDEtablissements() < 2) {
        // The identity window of a second establishment is not there yet: a file without number cannot
        // bring one.
        if (mode == 2)
            return new TErreurStatut(TraduireCle("IntegrationSTSSansNumeroEtablissement"), StatutSTS::AvertissementArret);
        // With fewer than two establishments, a file without number goes to the default one. With
        // two or more, this branch is not taken and the earlier choice stands.
        choisi = EtablissementParDefaut();
    }
    if (mode == 2 || mode == 3)
        ModifierOrigineConstructionEtablissements(2);
    // Kept on the exchange for the handlers that follow, then looked up so that it is also the
    // current establishment.
    echange->Etablissement = choisi;
    ChercherEtablissement(choisi);
    return nullptr;
}

TErreurStatut* IntegrerUAJ(TArticleSTSWeb& article)
{
    const std::string code = article.GetString(0);
    if (!code.empty() && !NumeroEtablissementSTSValide(code))
        return NumeroRefuseSTS(code, article.ClassName());
    const uint32_t etablissement = EtablissementDeLEchangeSTS(article);
    // Kept before any field is written; IntegrerAcademie finds its establishment through this
    // correspondence.
    GarderCorrespondanceSTS(article, etablissement);
    // The lookup makes the establishment current, and all the Modifier...Courant calls below act
    // on that one.
    if (!ChercherEtablissement(etablissement))
        return article.ErreurTransfert();
    const uint8_t mode = ModeDeLEchange(article);
    bool ok = true;
    if (mode == 1)
        ok = ModifierNumeroRNEEtablissementCourant(code);
    // Modes 1 and 2 take the file's details whatever the number. Otherwise the file's number must
    // equal the establishment's STS-Web number, ignoring ASCII case; if it does not, name, address
    // and the rest stay as they were.
    const bool memeEtablissement =
        mode == 1 || mode == 2 || MajusculesAscii(code) == MajusculesAscii(NumeroRNESTSEtablissementCourant());
    if (ok && memeEtablissement) {
        // Either part may be empty, which leaves the joining space at one end: "COLLEGE" and ""
        // give "COLLEGE ", trimmed to "COLLEGE". Two empty parts end as an empty name.
        std::string nom = article.GetString(2) + " " + article.GetString(3);
        while (!nom.empty() && nom.back() == ' ')
            nom.pop_back();
        while (!nom.empty() && nom.front() == ' ')
            nom.erase(nom.begin());
        // A file without names leaves the establishment its own rather than none.
        ok = (nom.empty() || ModifierNomEtablissementCourant(nom)) && ModifierAdresseEtablissementCourant(article.GetString(7)) &&
             ModifierCPEtablissementCourant(article.GetString(9)) && ModifierVilleEtablissementCourant(article.GetString(8)) &&
             ModifierTelSecretariatEtablissementCourant(article.GetString(12)) &&
             ModifierDateFichiersGEPEtablissementCourant(article.Echange != nullptr ? article.Echange->DateFichierSTS : 0) &&
             // Only the exact "prive" is private, as STS-Web writes it.
             ModifierStatutEtablissementCourant(article.GetString(13) == "prive" ? 1 : 0) &&
             ModifierSensibleEtablissementCourant(article.GetBooleen(14)) &&
             ModifierOrigineConstructionEtablissementCourant(2);
    }
    // The STS-Web number is written last because the comparison above needs the old one. It is
    // written even when the details were skipped, but not after a failed step.
    if (!ok || !ModifierNumeroRNESTSEtablissementCourant(code))
        return article.ErreurTransfert();
    ChoisirLogicielsGestion();
    return nullptr;
}

// Field 2 is the number of a UAJ article in the file, not a record number, so that article must
// have been integrated first; without its correspondence this one fails.
TErreurStatut* IntegrerAcademie(TArticleSTSWeb& article)
{
    uint32_t etablissement = 0;
    if (!article.Correspondance(AR_UAJ, int32_t(article.GetCardinal(2)), etablissement) ||
        !ChercherEtablissement(etablissement) || !ModifierAcademieEtablissementCourant(article.GetString(1)))
        return article.ErreurTransfert();
    return nullptr;
}

TErreurStatut* IntegrerAnneeScolaire(TArticleSTSWeb& article)
{
    const uint8_t mode = ModeDeLEchange(article);
    if (mode == 1) {
        TypeInfosBase& infos = InfosBase();
        // The default year runs from the start of the current week to 363 days later, which is 52
        // whole weeks counting both ends (52 x 7 = 364). Dates that differ from this are left
        // alone.
        const double semaine = DebutSemaineAuPlusTard(Today(), infos.PremierJour);
        // Still the default year of a new base: the file's year takes its place.
        if (infos.DateDebutAnnee == semaine && infos.DateFinAnnee == semaine + 363) {
            const double debut = DebutSemaineAuPlusTard(article.GetTDateTime(1), infos.PremierJour);
            // DebutSemaineAuPlusTard gives 0 for a date that is absent or unusable, and the base
            // then keeps its own year.
            if (debut > 0) {
                infos.DateDebutAnnee = debut;
                infos.DateFinAnnee = debut + 363;
            }
        }
    }
    // The school year goes to the exchange's establishment in modes 1 to 3 only. A failed lookup
    // is passed over and does not fail the article.
    if (mode >= 1 && mode <= 3 && ChercherEtablissement(EtablissementDeLEchangeSTS(article)))
        ModifierAnneeScolaireSTSEtablissementCourant(int32_t(article.GetCardinal(0)));
    return nullptr;
}

// ---- The nomenclatures -----------------------------------------------------------------------------

TErreurStatut* IntegrerCivilite(TArticleSTSWeb& article)
{
    // Only the first five characters serve for the search, so "Madame" is looked up as "Madam".
    // Nothing is created here: a label that finds no record is a transfer error.
    const std::string libelle = article.GetString(1);
    if (!ChercherCiviliteParLibelle(libelle.substr(0, 5)))
        return article.ErreurTransfert();
    GarderCorrespondanceSTS(article, NumeroCourantSTS(TableCivilite));
    return nullptr;
}

TErreurStatut* IntegrerContrat(TArticleSTSWeb& article)
{
    // The search uses the code alone. A contract found that way is only linked to the article, and
    // its labels are not rewritten here.
    return AjouterOuTrouverSTS(
        article, TableContrat,
        [&] {
            InitialiserContratCourant();
            FixerCodeContratCourant(article.GetString(0));
            FixerCodeGestionContratCourant(article.GetString(1));
            FixerLabelCourtContratCourant(article.GetString(2));
            FixerLabelLongContratCourant(article.GetString(3));
        },
        AjouterContratCourant, [&] { return ChercherContratDeCode(article.GetString(0)); });
}

TErreurStatut* IntegrerFonction(TArticleSTSWeb& article)
{
    const std::string code = article.GetString(0);
    // There is no work record to fill, hence the empty lambda: CreerFonctionProf takes the code
    // itself.
    return AjouterOuTrouverSTS(
        article, TableFonctionProf, [] {}, [&] { return CreerFonctionProf(code); },
        [&] { return ChercherFonctionProfParLibelle(code); });
}

TErreurStatut* IntegrerGrade(TArticleSTSWeb& article)
{
    const std::string code = article.GetString(0);
    return AjouterOuTrouverSTS(
        article, TableGrade, [] {}, [&] { return CreerGrade(code); }, [&] { return ChercherGradeParLibelle(code); });
}

// Unlike the other code lists, there is no search after a refused add: the article then fails. The
// record is tied to the exchange's establishment.
TErreurStatut* IntegrerMatiere(TArticleSTSWeb& article)
{
    const uint32_t etablissement = EtablissementDeLEchangeSTS(article);
    InitialiserMatiereGEP();
    TMatiereGEP* m = TravailSTS<TMatiereGEP>(TableMatiereGEP);
    if (m == nullptr)
        return article.ErreurTransfert();
    PoserTexte(m, offsetof(TMatiereGEP, Matricule), sizeof(m->Matricule), article.GetString(0));
    PoserTexte(m, offsetof(TMatiereGEP, Code), sizeof(m->Code), SansBlancsIntegrationSTS(article.GetString(1)));
    PoserTexte(m, offsetof(TMatiereGEP, Libelle), sizeof(m->Libelle), SansBlancsIntegrationSTS(article.GetString(2)));
    PoserTexte(m, offsetof(TMatiereGEP, LibelleLong), sizeof(m->LibelleLong), article.GetString(3));
    m->ETP = 0;
    m->Etablissement = etablissement;
    if (!AjouterMatiereGEP())
        return article.ErreurTransfert();
    GarderCorrespondanceSTS(article, NumeroCourantSTS(TableMatiereGEP));
    return nullptr;
}

TErreurStatut* IntegrerMEFSTAT4(TArticleSTSWeb& article)
{
    // The lambda only adapts the type, from the bool given by IntegrerCodeEtDrapeauSTS to the 0 or
    // 1 passed to the setter.
    return IntegrerCodeEtDrapeauSTS(article, TableMEFStat4GEP, &TMEFStat4GEP::IndemnitePP, InitialiserMEFStat4GEP,
                                    AccesMEFStat4GEP::Ajouter, ChercherMEFStat4GEPParCode,
                                    [](bool indemnite) { ModifierIndemnitePPMEFStat4GEP(indemnite ? 1 : 0); });
}

TErreurStatut* IntegrerModCours(TArticleSTSWeb& article)
{
    return IntegrerCodeEtDrapeauSTS(article, TableModaliteGEP, &TModaliteGEP::CoEns, AccesModaliteGEP::Initialiser,
                                    AccesModaliteGEP::Ajouter, ChercherModaliteGEPParCode, ModifierCoEnsModaliteGEP);
}

TErreurStatut* IntegrerMEF(TArticleSTSWeb& article)
{
    std::string codeMEFStat4;
    // Field 6 is the position, counted from 1, of an article in the file's MEFSTAT4 table. With 12
    // articles, 12 reads the last one, while 0 or 13 leaves the code empty without failing the
    // MEF. The code is read from the article itself, so no correspondence is needed.
    const uint32_t mefstat4 = article.GetCardinal(6);
    if (TTableImportExport* t = article.TableDuGenre(AR_MEFSTAT4);
        t != nullptr && mefstat4 != 0 && mefstat4 <= uint32_t(t->NombreArticles()))
        codeMEFStat4 = t->Article(int32_t(mefstat4))->GetString(0);
    const std::string formation = article.GetString(1);
    const std::string specialite = article.GetString(2);
    // The two codes together are the search key, so the same `formation` with another `specialite`
    // is not taken for this record.
    return AjouterOuTrouverNouveauSTS<TMEFGEP>(
        article, TableMEFGEP, InitialiserMEFGEP,
        [&](TMEFGEP* m) {
            PoserTexte(m, offsetof(TMEFGEP, Matricule), sizeof(m->Matricule), article.GetString(0));
            PoserTexte(m, offsetof(TMEFGEP, Code), sizeof(m->Code), formation);
            PoserTexte(m, offsetof(TMEFGEP, Code2), sizeof(m->Code2), specialite);
            PoserTexte(m, offsetof(TMEFGEP, Libelle), sizeof(m->Libelle), article.GetString(4));
            PoserTexte(m, offsetof(TMEFGEP, LibelleLong), sizeof(m->LibelleLong), article.GetString(3));
            PoserTexte(m, offsetof(TMEFGEP, CodeMEFStat4), sizeof(m->CodeMEFStat4), codeMEFStat4);
        },
        AjouterMEFGEP, [&] { return ChercherMEFGEPParCodes(formation, specialite); });
}

TErreurStatut* IntegrerProgramme(TArticleSTSWeb& article)
{
    uint32_t matiere = 0;
    uint32_t mef = 0;
    // Both references go through correspondences, so the subjects and the MEF must be integrated
    // before the programmes. One missing reference fails the article.
    if (!article.Correspondance(AR_MATIERE, int32_t(article.GetCardinal(1)), matiere) ||
        !article.Correspondance(AR_MEF, int32_t(article.GetCardinal(0)), mef))
        return article.ErreurTransfert();
    const double horaire = article.GetDouble(2);
    return AjouterOuTrouverNouveauSTS<TRelationMatiereMEFGEP>(
        article, TableRelationMatiereMEFGEP, AccesRelationMatiereMEFGEP::Initialiser,
        [&](TRelationMatiereMEFGEP* r) {
            r->MatiereGEP = matiere;
            r->MEFGEP = mef;
            // A duration that is NaN, infinite, zero or negative is stored as 0, so DureeGEPEnPas
            // receives only positive finite values.
            r->DureeService = std::isfinite(horaire) && horaire > 0 ? DureeGEPEnPas(horaire) : 0;
            // This 0 is part of the key: the search below passes the same value as its third
            // argument.
            r->ModaliteDElection = 0;
        },
        AccesRelationMatiereMEFGEP::Ajouter, [&] { return ChercherRelationMatiereMEFGEP(matiere, mef, 0); });
}

TErreurStatut* IntegrerTauxPonderation(TArticleSTSWeb& article)
{
    const double taux = article.GetDouble(0);
    // Searches first and creates only if nothing is found, the reverse of the other lists. Both
    // calls pass the same second argument, 1. No correspondence is kept, and the article does not
    // fail.
    if (ChercherPonderationDeValeur(taux, 1))
        ModifierDepuisSTSWEBPonderation(true);
    else
        CreerPonderation(taux, 1, true);
    return nullptr;
}

TErreurStatut* IntegrerTypeAHE(TArticleSTSWeb& article)
{
    const std::string code = article.GetString(0);
    const std::string libelle = article.GetString(1);
    // The key is the code with the label, so an AHE with the same code under another label does
    // not count as found.
    bool trouve = false;
    TErreurStatut* e = AjouterOuTrouverNouveauSTS<TAHE>(
        article, TableAHE, InitialiserAHE,
        [&](TAHE* a) {
            PoserTexte(a, offsetof(TAHE, Code), sizeof(a->Code), code);
            PoserTexte(a, offsetof(TAHE, Libelle), sizeof(a->Libelle), libelle);
            PoserTexte(a, offsetof(TAHE, LibelleLong), sizeof(a->LibelleLong), article.GetString(2));
            a->Genre = 0;
            a->DepuisGEP = 1;
        },
        AjouterAHECourant, [&] { return ChercherAHEParCodeEtLibelle(code, libelle); }, &trouve);
    if (e == nullptr && trouve) {
        // A found record is brought in line with what a new one would get, DepuisGEP set and Genre
        // 0. Each setter is called only when the value differs.
        if (TAHE* a = TravailSTS<TAHE>(TableAHE)) {
            if (a->DepuisGEP == 0)
                ModifierDepuisGEPAHECourant(true);
            if (a->Genre != 0)
                ModifierGenreAHECourant(0);
        }
    }
    return e;
}

} // namespace

// Exactly eight characters, ASCII digits or capitals: "0123456A" passes, "0123456a" does not. An
// empty number is refused too, which is why callers that accept one test for it first.
bool NumeroEtablissementSTSValide(std::string_view numero)
{
    if (numero.size() != 8)
        return false;
    for (const char c : numero)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')))
            return false;
    return true;
}

// Gives the first day of the week containing `date`, on or before it, with the time of day
// dropped. A date that is not finite, zero or negative gives 0, which callers can test as "no
// date".
double DebutSemaineAuPlusTard(double date, int32_t premierJour)
{
    if (!std::isfinite(date) || date <= 0)
        return 0;
    const double jour = std::floor(date);
    // A first day outside 1 to 7 is replaced by 2.
    const int32_t premier = premierJour >= 1 && premierJour <= 7 ? premierJour : 2;
    // Adding 7 keeps the remainder from going negative. With `premier` 2, a DayOfWeek of 5 goes
    // back (5 - 2 + 7) % 7 = 3 days, and a DayOfWeek of 1 goes back 6.
    return jour - double((DayOfWeek(jour) - premier + 7) % 7);
}

// The kinds of the reference tables; the others are resources.
constexpr TEtapeDuGenreSTS EtapesIntegration[] = {
    {AR_UAJ, IntegrerUAJ},
    {AR_ACADEMIE, IntegrerAcademie},
    {AR_ANNEE_SCOLAIRE, IntegrerAnneeScolaire},
    {AR_CIVILITE, IntegrerCivilite},
    {AR_CONTRAT, IntegrerContrat},
    {AR_FONCTION, IntegrerFonction},
    {AR_GRADE, IntegrerGrade},
    {AR_MATIERE, IntegrerMatiere},
    {AR_MEFSTAT4, IntegrerMEFSTAT4},
    {AR_MOD_COURS, IntegrerModCours},
    {AR_MEF, IntegrerMEF},
    {AR_PROGRAMME, IntegrerProgramme},
    {AR_TAUX_POND, IntegrerTauxPonderation},
    {AR_TYPE_AHE, IntegrerTypeAHE},
};

// A kind absent from EtapesIntegration goes to IntegrerRessourceSTS, so a new reference kind needs
// its own entry in that list.
TErreurStatut* IntegrerArticleSTS(TArticleSTSWeb& article)
{
    return EtapeSelonGenreSTS(article, EtapesIntegration, IntegrerRessourceSTS);
}

// Only the UAJ kind has work to do before creation; null lets the others through.
TErreurStatut* AvantCreationArticleSTS(TArticleSTSWeb& article)
{
    return article.Genre() == AR_UAJ ? AvantCreationUAJ(article) : nullptr;
}

// Returns null when the import reached its end, or the status that stopped it, which the caller
// then owns.
TErreurStatut* ImporterFichierSTS(TImportExport& echange, const std::string& fichier, std::shared_ptr<IPatience> patience)
{
    echange.OuvrirTables();
    {
        // The inner block ends the reader and its destination before integration starts. A reading
        // error returns at once, with no article integrated by the loop below.
        TDestinationImportExport destination(echange, std::move(patience));
        TXMLReader lecteur(destination);
        if (TErreurStatut* e = lecteur.Lire(fichier))
            return e;
    }
    constexpr TypeStatutErreur arret = Statut({seAbandon}) | Statut({seArret});
    // The order of the tables matters, as an article can use only correspondences kept by those
    // already integrated. An excluded table is skipped whole, so its articles get none here.
    for (const auto& table : echange.Tables) {
        if (echange.TableExclue(NomClasseTableDuGenre(table->Genre())))
            continue;
        // Articles are numbered from 1, as the references in the file are.
        for (int32_t n = 1; n <= table->NombreArticles(); ++n) {
            auto* article = dynamic_cast<TArticleSTSWeb*>(table->Article(n));
            if (article == nullptr)
                continue;
            // Set before Integrer because the handlers read the mode, the establishment and the
            // file date through it.
            article->Echange = &echange;
            std::unique_ptr<TErreurStatut> e(article->Integrer());
            if (e == nullptr)
                continue;
            echange.RapporterErreur(e.get());
            // Abandon and stop flags end the import, and so does an error that is not also a
            // warning. Any other status has been reported and is freed at the end of the turn;
            // `release` hands the stopping one to the caller.
            if ((e->Statut & arret) != 0 || (e->EstErreur() && !e->EstAvertissement()))
                return e.release();
        }
    }
    return nullptr;
}

// Must run before an import, since the article class reaches the two functions above through this
// registration.
void InscrireIntegrationSTS()
{
    TArticleSTSWeb::FixerEtapesIntegration(IntegrerArticleSTS, AvantCreationArticleSTS);
}
