/*
 * Carries out the table side of an STS exchange: on import a table's articles integrate themselves
 * in reading order, and on export builders walk the base and add transient articles to the
 * exchange's tables. One array of descriptions gives TTableSTS the steps of its kind, while kinds
 * with a state or routines of their own have their own class; InscrireTablesSTS registers the
 * factories of both. Builders record which article stands for which base record, and later
 * builders read those correspondences, so divisions, individuals and MEFSTAT4 must be exported
 * before indemnities, and alternations before weeks. A step returns null for success, or an error
 * that its caller then owns.
 */
#include "exchange/sts/TablesSTS.h"

#include "datafile/CadreTables.h"
#include "datafile/Noyau.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMEFStat4GEP.h"
#include "exchange/gep/tables/WinRelationDivisionMEFGEP.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMatiereGEP.h"
#include "exchange/sts/ConversionImportExport.h"
#include "forecast/tables/WinAHE.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinModalite.h"
#include "forecast/tables/WinPonderation.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Format.h"
#include "framework/base/NomsDeClasse.h"
#include "framework/codes/WinTraitement.h"
#include "framework/time/Semaines.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/TablesCalendrier.h"
#include "model/records/Classes.h"
#include "model/records/InfosProfesseurs.h"
#include "model/records/Professeurs.h"
#include "model/records/WinContrat.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinMatiere.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <type_traits>
#include <utility>
#include <cmath>

// A transient article of the table's class, tied to the driver.
TArticleSTSWeb* TransitoireSTS(TTableImportExport& table, TImportExport* echange)
{
    // Neither table nor number is given, so the article is blank: it serves as a search key or as
    // a record to add. The caller ends its life with Rendre, or by handing it to
    // AjouterArticleSTS, which does so.
    auto* article =
        dynamic_cast<TArticleSTSWeb*>(TArticle::ObtenirArticle(table.ClasseArticle(), nullptr, PositionAucune));
    if (article != nullptr)
        article->Echange = echange;
    return article;
}

// A transient copy of article n, to change and write back.
TArticleSTSWeb* CopieSTS(TTableImportExport& table, int32_t numero, TImportExport* echange)
{
    // Table and number together make this an article of record n. Its users here end with
    // EcrireEtRendreSTS, which both writes the copy and gives it back.
    auto* article = dynamic_cast<TArticleSTSWeb*>(TArticle::ObtenirArticle(table.ClasseArticle(), &table, numero));
    if (article != nullptr)
        article->Echange = echange;
    return article;
}

// The general database error, for an article that cannot be obtained or a table that refuses a
// change. A new object at each call, owned by whoever receives it.
TErreurStatut* ErreurSystemeSTS()
{
    return new TErreurStatut(TraduireCle("TErreurStatutErreurDepuisSystemeBaseDeDonnees"), StatutSTS::ErreurModele);
}

// Writes a changed copy back and gives it back.
TErreurStatut* EcrireEtRendreSTS(TArticleSTSWeb* copie)
{
    // The write's outcome is turned into an error before the copy is given back. Rendre follows a
    // failed write too, so a caller must not touch the copy afterwards, whatever the result.
    TErreurStatut* erreur = TErreurStatut::DepuisErreurBaseDeDonnees(copie->Modifier(), StatutSTS::ErreurModele);
    copie->Rendre();
    return erreur;
}

namespace {

// The export stops on the records a builder could not add, which the file would otherwise lack while the
// export said it succeeded.
TErreurStatut* ErreurAjoutsRefusesSTS(std::string_view cle, const std::vector<std::string>& refus)
{
    // No refusal means success, so a builder can return this result directly as its own.
    if (refus.empty())
        return nullptr;
    // The codes are joined in the order they were refused: "A" then "B" gives "A, B", the single
    // argument of the translated message.
    std::string liste;
    for (const std::string& r : refus)
        liste += (liste.empty() ? "" : ", ") + r;
    return new TErreurStatut(TraduireCleFormat(cle, {liste}), StatutSTS::ErreurAffichee);
}

// An error the caller owns: reported when there is one, then freed.
void RapporterEtLibererSTS(TImportExport& echange, TErreurStatut* erreur)
{
    // Taking ownership first frees the error on every way out; a null pointer is accepted and
    // reports nothing.
    const std::unique_ptr<TErreurStatut> garde(erreur);
    if (garde != nullptr)
        echange.RapporterErreur(garde.get());
}

} // namespace

// ---- Walks and additions ------------------------------------------------------------------------

std::vector<int32_t> NumerosDansLOrdre(TTable& table, int32_t index)
{
    // The numbers are copied out before the caller works on them, so a walk may rewrite or delete
    // articles, as CompleterIndemnitesSTS does, without shifting the positions still to be read.
    // Positions start at 1 and the first one without an article ends the list.
    std::vector<int32_t> numeros;
    for (int32_t position = 1;; ++position) {
        const int32_t numero = table.NumeroALaPosition(position, index);
        if (numero == PositionAucune)
            break;
        numeros.push_back(numero);
    }
    return numeros;
}

// Consumes the article: it is given back whether the table took it or not. On refusal the number
// is PositionAucune and `erreur` holds a new error; `erreur` is cleared on entry, so a caller must
// not pass in one it still owns.
int32_t AjouterArticleSTS(TTable& table, TArticle& article, TErreurStatut*& erreur)
{
    erreur = nullptr;
    const int32_t numero = table.AjouterArticle(article);
    if (numero == PositionAucune)
        erreur = ErreurSystemeSTS();
    article.Rendre();
    return numero;
}

// Finds the children of a parent as one run of neighbours in an index, which must therefore sort
// on `champ` first. If the children of parent 7 stand at positions 4 to 6, the search lands on 4
// and the walk stops at position 7, whose parent differs. Results are appended to `fils`, which is
// not cleared.
void ListerParCle(TTableImportExport& table, int32_t index, int32_t champ, uint32_t parent, std::vector<int32_t>& fils,
                  const std::function<bool(TArticleSTSWeb&)>& filtre)
{
    // A kind without such an index has no children to list; the same silent end applies when no
    // key article can be made.
    if (index == PositionAucune)
        return;
    TArticleSTSWeb* cle = TransitoireSTS(table, nullptr);
    if (cle == nullptr)
        return;
    cle->SetCardinal(champ, parent);
    // Code 2 means the search gave no position to start from; setting it beforehand makes the loop
    // below do nothing unless PositionArticle says otherwise.
    int32_t code = 2;
    int32_t position = table.PositionArticle(*cle, index, code);
    cle->Rendre();
    for (; code != 2; ++position) {
        const int32_t numero = table.NumeroALaPosition(position, index);
        if (numero == PositionAucune)
            break;
        auto* article = dynamic_cast<TArticleSTSWeb*>(table.Article(numero));
        // The first article of another parent ends the run. Going on would read the rest of the
        // table for nothing.
        if (article == nullptr || article->GetCardinal(champ) != parent)
            break;
        // An article the filter rejects is skipped without ending the walk, as further children
        // may follow it.
        if (!filtre || filtre(*article))
            fils.push_back(numero);
    }
}

// The common way to add an export article: make a blank one, let `remplir` set its fields, add it,
// then tie it to its base record. `remplir` runs once and before the addition, so it can read the
// base record the caller stands on. PositionAucune is returned together with an error.
int32_t AjouterNouvelArticleSTS(TTableImportExport& table, TImportExport* echange,
                                const std::function<void(TArticleSTSWeb&)>& remplir, TErreurStatut*& erreur,
                                int32_t enregistrement)
{
    erreur = nullptr;
    TArticleSTSWeb* article = TransitoireSTS(table, echange);
    if (article == nullptr) {
        erreur = ErreurSystemeSTS();
        return PositionAucune;
    }
    remplir(*article);
    const int32_t numero = AjouterArticleSTS(table, *article, erreur);
    // The correspondence is recorded only for an article the table accepted; later builders use it
    // to go from a base record to its article. Articles with no base record behind them, such as
    // timetables, pass PositionAucune and get none.
    if (erreur == nullptr && enregistrement != PositionAucune)
        table.AjouterCorrespondance(enregistrement, uint32_t(numero));
    return numero;
}

// Calls `traiter` with the table standing on each record in turn, which is why callbacks may use
// functions that read the current record. The first error ends the walk and goes to the caller. A
// table that is not open counts as empty, not as a failure.
TErreurStatut* ParcourirTableDeBaseSTS(const cadre::Table& table, const std::function<TErreurStatut*(uint32_t)>& traiter)
{
    void* h = cadre::Handle(table);
    if (h == nullptr)
        return nullptr;
    // Puts the table back where the caller had it, also when an error cuts the walk short.
    XiPositionGuard garde(h);
    for (const uint32_t numero : cadre::NumerosDansIndex(h, 0))
        if (XiLireArticle(h, numero))
            if (TErreurStatut* erreur = traiter(numero))
                return erreur;
    return nullptr;
}

namespace {

// A new article for the base record, or its code kept among the refused ones.
void AjouterOuRefuserSTS(TTableImportExport& table, TImportExport& echange, const std::string& code,
                         int32_t enregistrement, const std::function<void(TArticleSTSWeb&)>& remplir,
                         std::vector<std::string>& refus)
{
    // A refusal does not stop the builder: only the code is kept, so that ErreurAjoutsRefusesSTS
    // can name every refused record in one message at the end.
    TErreurStatut* erreur = nullptr;
    AjouterNouvelArticleSTS(table, &echange, remplir, erreur, enregistrement);
    if (erreur != nullptr)
        refus.push_back(code);
    delete erreur;
}

// The article of a code (its field 0) for the base record: a new one, or the one a record of the same code
// already took; PositionAucune when neither.
int32_t ArticleDeCodeSTS(TTableImportExport& table, TImportExport& echange, const std::string& code,
                         int32_t enregistrement)
{
    // Addition is tried first, and a refusal is taken as a sign that the code may already have an
    // article, which the look-up then settles.
    TErreurStatut* erreur = nullptr;
    const int32_t numero =
        AjouterNouvelArticleSTS(table, &echange, [&](TArticleSTSWeb& a) { a.SetString(0, code); }, erreur, enregistrement);
    if (erreur == nullptr)
        return numero;
    delete erreur;
    // The look-up's own error is dropped as well; PositionAucune is all the caller learns, and it
    // decides whether that deserves a message.
    TErreurStatut* absent = nullptr;
    const uint32_t existant = TConversionImportExport::CleEnNumero(code, table.Genre(), false, absent, &echange, false);
    delete absent;
    if (existant == uint32_t(PositionAucune))
        return PositionAucune;
    // Several base records can lead to one article: if records 12 and 15 have the same code and 12
    // created article 3, then 15 is tied to article 3 too.
    table.AjouterCorrespondance(enregistrement, existant);
    return int32_t(existant);
}

} // namespace

// ---- Generic transfer ---------------------------------------------------------------------------

bool TTransfertArticleSTS::Traiter(TArticleEchangeSTS& article)
{
    // The article needs its exchange before it integrates, so this is set first. False is returned
    // for an error only, which is kept in `Erreur` for the caller; a warning is reported on the
    // spot and the transfer goes on.
    article.Echange = &Echange;
    std::unique_ptr<TErreurStatut> resultat(article.Integrer());
    if (resultat == nullptr)
        return true;
    if (resultat->EstErreur()) {
        Erreur = std::move(resultat);
        return false;
    }
    if (resultat->EstAvertissement()) {
        Echange.RapporterErreur(resultat.get());
        // Remembered for the whole table, so that Importer can end with one visible warning
        // instead of one for each article.
        if (!resultat->EstAAfficher())
            AvertissementsNonMontres = true;
    }
    return true;
}

// The base behaviour of every table (declared with the table in the driver's unit): the articles integrate
// themselves in the order they were read.
TErreurStatut* TTableImportExport::Importer(TImportExport& echange)
{
    // Read before any article integrates: NombreCrees is at this point the number of records the
    // base table already held, not yet a count of creations. Without a base table it is left as it
    // was.
    Base = TableDeBase();
    if (Base != nullptr)
        NombreCrees = int32_t(XiNombreArticles(Base));
    TTransfertArticleSTS transfert(echange);
    // Index 0 gives the order of reading. An article that is not a TArticleEchangeSTS is passed
    // over.
    for (const int32_t numero : NumerosDansLOrdre(*this, 0)) {
        auto* article = dynamic_cast<TArticleEchangeSTS*>(Article(numero));
        if (article != nullptr && !transfert.Traiter(*article))
            return transfert.Erreur.release();
    }
    // Reached only when no article failed. The warnings themselves were already reported, so this
    // one just names the table's class.
    if (transfert.AvertissementsNonMontres)
        return new TErreurStatut(TraduireCleFormat("TableImporExportWarningTransfertVersVOK", {ClassName()}),
                                 StatutSTS::AvertissementAffiche);
    return nullptr;
}

// ---- Import steps -------------------------------------------------------------------------------

namespace {

// The default test and the deletion take no weighting number: they act on the record XiLireArticle
// has just read, so reading must stay first in the condition. One failed deletion stops the import
// with a system error.
TErreurStatut* PreparerPonderationsSTS(TTableImportExport&, TImportExport& echange)
{
    // Courses and teachers of an open base refer to its weightings: only a new base starts from the file's.
    if (echange.Mode != 1)
        return nullptr;
    void* h = cadre::Handle(TablePonderation);
    if (h == nullptr)
        return nullptr;
    TreatmentScope traitement(cadre::Code(TablePonderation, 3));
    // The default weighting stays: every course is created with it, and a file without the rate 1 would leave
    // the new base unable to create any.
    for (const uint32_t ponderation : cadre::NumerosDansIndex(h, 0))
        if (XiLireArticle(h, ponderation) && !EstPonderationParDefaut() && !SupprimerPonderation(true))
            return ErreurSystemeSTS();
    return nullptr;
}

} // namespace

// Gathers a teacher's hours on the main discipline, the one with the most hours. With 10 h and 5
// h, the first becomes 15 h and the second -1 h. Durations are held in days, hence -1.0 / 24.0 for
// minus one hour.
TErreurStatut* TTableImportExportDisciplineProfesseur::PreparerImport(TImportExport& echange)
{
    TTableImportExport* individus = echange.TableDuGenre(AR_INDIVIDU);
    if (individus == nullptr)
        return nullptr;
    const int32_t index = TArticleSTSWeb::NumeroIndex(AR_PROF_DISC);
    for (const int32_t individu : NumerosDansLOrdre(*individus, TArticleSTSWeb::NumeroIndex(AR_INDIVIDU))) {
        std::vector<int32_t> disciplines;
        ListerParCle(*this, index, 0, uint32_t(individu), disciplines);
        // A single discipline already carries all the hours and is left exactly as read, without a
        // write.
        if (disciplines.size() < 2)
            continue;
        double total = 0;
        double plusGrand = 0;
        for (const int32_t d : disciplines) {
            // The total and the maximum must be complete before anything is written, since the
            // second loop overwrites the very values they come from.
            const double heures = static_cast<TArticleImportExport*>(Article(d))->GetDuree(2).Valeur;
            total += heures;
            plusGrand = std::max(plusGrand, heures);
        }
        for (const int32_t d : disciplines) {
            TArticleSTSWeb* copie = CopieSTS(*this, d, &echange);
            if (copie == nullptr)
                return ErreurSystemeSTS();
            // Exact equality between doubles works here because `plusGrand` is one of these stored
            // values, taken without any calculation. Each copy still holds its original hours at
            // this point, as a record is rewritten only once.
            const bool principale = copie->GetDuree(2).Valeur == plusGrand;
            copie->SetDuree(2, TypeDureeStockee(principale ? total : -1.0 / 24.0));
            if (TErreurStatut* erreur = EcrireEtRendreSTS(copie))
                return erreur;
        }
    }
    return nullptr;
}

namespace {

// Asks each article of the table, in the order of its key index, to update its teacher, the positions of the
// teachers' tables kept.
void MettreAJourParArticleSTS(TTableImportExport& table, TImportExport& echange,
                              TErreurStatut* (TArticleEchangeSTS::*miseAJour)())
{
    // Shared by the individuals' and the disciplines' updates, which differ only in the method
    // passed. The guards are optional because either table may be closed, and a guard is only made
    // on an open one.
    void* professeurs = cadre::Handle(TableProfesseur);
    void* infos = cadre::Handle(TableInfosProfesseur);
    std::optional<XiPositionGuard> gardeProfesseurs, gardeInfos;
    if (professeurs != nullptr)
        gardeProfesseurs.emplace(professeurs);
    if (infos != nullptr)
        gardeInfos.emplace(infos);
    for (const int32_t numero : NumerosDansLOrdre(table, TArticleSTSWeb::NumeroIndex(table.Genre()))) {
        auto* article = dynamic_cast<TArticleEchangeSTS*>(table.Article(numero));
        if (article == nullptr)
            continue;
        article->Echange = &echange;
        // An error is reported and freed and the loop continues, so one teacher that cannot be
        // updated does not hold back the others.
        RapporterEtLibererSTS(echange, (article->*miseAJour)());
    }
}

} // namespace

void TTableImportExportIndividu::MettreAJourProfesseurs(TImportExport& echange)
{
    // Every individual is staged first: whether a GEP teacher's name is shared must not depend on which homonym
    // the file gives first.
    for (const int32_t numero : NumerosDansLOrdre(*this, TArticleSTSWeb::NumeroIndex(Genre())))
        if (auto* article = dynamic_cast<TArticleEchangeSTS*>(Article(numero))) {
            // The exchange is set before Integrer here and again in the second walk, since both
            // walks reach the articles through the table.
            article->Echange = &echange;
            // The outcome of this first pass is freed without being reported; what reaches the
            // report comes from the second pass.
            std::unique_ptr<TErreurStatut> ignoree(article->Integrer());
        }
    MettreAJourParArticleSTS(*this, echange, &TArticleEchangeSTS::MettreAJourProfesseur);
}

// Unlike the individuals, the disciplines are not integrated beforehand: this goes straight to the
// update walk.
void TTableImportExportDisciplineProfesseur::MettreAJourDisciplines(TImportExport& echange)
{
    MettreAJourParArticleSTS(*this, echange, &TArticleEchangeSTS::MettreAJourDiscipline);
}

// Walks the services in their second index and makes the courses of each. Ordinary services, and
// co-teaching ones with several teachers, are handled at once; co-teaching services with at most
// one teacher collect in `ensemble` until one does not fit. Sets are built from the running order
// alone, so the result depends on that index bringing matching services near one another.
TErreurStatut* GenererCoursDesServicesSTS(TTableImportExport& services, TImportExport& echange)
{
    TTableImportExport* enseignants = echange.TableDuGenre(AR_ENSEIGNANT);
    std::vector<int32_t> ensemble;
    TErreurStatut* erreur = nullptr;
    // Gives a service with its exchange set, or null for an article of another type. Numbers enter
    // the set only after passing this test, so the set's first service can be used without testing
    // it again.
    const auto article = [&](int32_t n) {
        auto* a = dynamic_cast<TArticleEchangeSTS*>(services.Article(n));
        if (a != nullptr)
            a->Echange = &echange;
        return a;
    };
    // A set's courses are made when the next service does not fit, and at the end; warnings go to the report.
    const auto terminerEnsemble = [&]() {
        if (ensemble.empty())
            return true;
        std::vector<int32_t> liste;
        // The set is emptied before its courses are made, so the next service starts a new one
        // whatever the outcome.
        liste.swap(ensemble);
        // The first service is called for the whole set and receives the full list, its own number
        // included.
        std::unique_ptr<TErreurStatut> r(article(liste.front())->GenererCoursCoEnseignement(liste));
        if (r != nullptr && r->EstErreur()) {
            // The error leaves through the enclosing `erreur`, with its ownership; false tells the
            // loop to return it.
            erreur = r.release();
            return false;
        }
        if (r != nullptr)
            echange.RapporterErreur(r.get());
        return true;
    };
    // The wait window stays alive over a large file's services; pumping at every service would cost more than them.
    auto dernierePompe = std::chrono::steady_clock::now();
    for (const int32_t numero : NumerosDansLOrdre(services, TArticleSTSWeb::NumeroIndex(AR_SERVICE, 1))) {
        if (const auto maintenant = std::chrono::steady_clock::now();
            maintenant - dernierePompe >= std::chrono::milliseconds(100)) {
            dernierePompe = maintenant;
            TraiterMessagesAttente();
        }
        // Asked again through the helper so that the service has its exchange before any course is
        // made from it.
        TArticleEchangeSTS* service = article(numero);
        if (service == nullptr)
            continue;
        // Stays empty when the exchange has no teachers' table, so such a service counts as having
        // no teacher.
        std::vector<int32_t> professeurs;
        if (enseignants != nullptr)
            enseignants->ListerFils(*service, professeurs);
        const bool coEnseignement = service->GetBooleen(5);
        // A co-teaching service that already lists two teachers or more is complete by itself and
        // needs no partner.
        if (!coEnseignement || professeurs.size() > 1) {
            std::unique_ptr<TErreurStatut> r(service->GenererCoursDuService(professeurs));
            if (r != nullptr && r->EstErreur())
                return r.release();
            if (r != nullptr)
                echange.RapporterErreur(r.get());
            // The open set is left as it is: an ordinary service met between two matching
            // co-teaching ones does not separate them.
            continue;
        }
        // Fits the set when it shares group flag, structure, modality and hours with its first service and is of
        // another subject.
        if (!ensemble.empty()) {
            // Compared with the first service of the set, not with the last one added. Example:
            // maths and history for the same structure, modality and hours form one set; a physics
            // service with other hours closes it and opens the next.
            TArticle* premier = services.Article(ensemble.front());
            const bool memeCadre = premier->GetBooleen(3) == service->GetBooleen(3) &&
                                   premier->GetCardinal(2) == service->GetCardinal(2) &&
                                   premier->GetCardinal(1) == service->GetCardinal(1) &&
                                   static_cast<TArticleImportExport*>(premier)->GetDuree(4).Valeur ==
                                       service->GetDuree(4).Valeur;
            // A service of the first one's subject also closes the set, even when all the rest
            // matches: it begins a new set instead of joining.
            if (!memeCadre || premier->GetCardinal(0) == service->GetCardinal(0))
                if (!terminerEnsemble())
                    return erreur;
        }
        // Joins the current set or, when the test above has just closed it, becomes the first
        // service of a new one.
        ensemble.push_back(numero);
    }
    // No later service will close the last set, so without this call its courses would be missing.
    if (!terminerEnsemble())
        return erreur;
    return nullptr;
}

// ---- Export builders ----------------------------------------------------------------------------

namespace {

TErreurStatut* ExporterUAJSTS(TTableImportExport& table, TImportExport& echange)
{
    // Stays empty when the establishment table is closed or the default establishment is not
    // found; the article is added all the same.
    std::string numero;
    if (auto* e = static_cast<TEtablissement*>(cadre::Handle(TableEtablissement));
        e != nullptr && ChercherEtablissement(EtablissementParDefaut()))
        numero = calendrier::LireCourte(e->NumeroRNE, int32_t(sizeof e->NumeroRNE) - 1);
    TErreurStatut* erreur = nullptr;
    AjouterNouvelArticleSTS(table, &echange, [&](TArticleSTSWeb& a) { a.SetString(0, numero); }, erreur);
    return erreur;
}

TErreurStatut* ExporterAnneeScolaireSTS(TTableImportExport& table, TImportExport& echange)
{
    // The school year is named by the calendar year it starts in: a start in September 2024 gives
    // 2024.
    const uint32_t annee = uint32_t(YearOf(InfosBase().DateDebutAnnee));
    TErreurStatut* erreur = nullptr;
    AjouterNouvelArticleSTS(table, &echange, [&](TArticleSTSWeb& a) { a.SetCardinal(0, annee); }, erreur);
    return erreur;
}

// Every contract is tried before the outcome is decided. The walk's own result can be ignored
// because the callback never returns an error; refusals come back through `refus`.
TErreurStatut* ExporterContratsSTS(TTableImportExport& table, TImportExport& echange)
{
    std::vector<std::string> refus;
    ParcourirTableDeBaseSTS(TableContrat, [&](uint32_t contrat) -> TErreurStatut* {
        // A contract without a code is left out silently and does not count as refused.
        const std::string code = CodeContrat(contrat);
        if (!code.empty())
            AjouterOuRefuserSTS(table, echange, code, int32_t(contrat), [&](TArticleSTSWeb& a) { a.SetString(0, code); },
                                refus);
        return nullptr;
    });
    return ErreurAjoutsRefusesSTS("TablesSTSContratsNonExportes", refus);
}

// Exports only the AHE types marked as coming from GEP and having a code. A refused addition is
// reported and the export goes on, where the contracts' builder would end in an error.
TErreurStatut* ExporterTypesAHESTS(TTableImportExport& table, TImportExport& echange)
{
    return ParcourirTableDeBaseSTS(TableAHE, [&](uint32_t ahe) -> TErreurStatut* {
        if (cadre::Article<TAHE>(TableAHE)->DepuisGEP == 0 || CodeAHECourant().empty())
            return nullptr;
        // Captures nothing because it reads the AHE the walk currently stands on; it must run
        // before anything moves that table.
        const auto remplir = [](TArticleSTSWeb& a) {
            a.SetString(0, CodeAHECourant());
            a.SetString(1, LibelleAHECourant());
            a.SetString(2, LibelleLongAHECourant());
        };
        TErreurStatut* erreur = nullptr;
        AjouterNouvelArticleSTS(table, &echange, remplir, erreur, int32_t(ahe));
        RapporterEtLibererSTS(echange, erreur);
        return nullptr;
    });
}

// A subject goes out under the code of its GEP subject for the default establishment. Subjects
// with neither code nor label, or without a GEP subject, are skipped silently; one that ends with
// no article is listed as refused.
TErreurStatut* ExporterMatieresSTS(TTableImportExport& table, TImportExport& echange)
{
    const uint32_t etablissement = EtablissementParDefaut();
    std::vector<std::string> refus;
    ParcourirTableDeBaseSTS(TableMatiere, [&](uint32_t matiere) -> TErreurStatut* {
        if (CodeMatiere(matiere).empty() && LibelleMatiere(matiere).empty())
            return nullptr;
        const uint32_t matiereGEP = MatiereGEPAssociee(matiere, etablissement);
        if (matiereGEP == 0)
            return nullptr;
        // Two subjects of one STS-Web code share its article.
        const std::string code = MatriculeMatiereGEP(matiereGEP);
        // A refused subject is named by its STS-Web code or, when that is empty, by its code in
        // the base, so that the message still points at something.
        if (ArticleDeCodeSTS(table, echange, code, int32_t(matiere)) == PositionAucune)
            refus.push_back(code.empty() ? CodeMatiere(matiere) : code);
        return nullptr;
    });
    return ErreurAjoutsRefusesSTS("TablesSTSMatieresNonExportees", refus);
}

// The correspondence from MEFSTAT4 record to article recorded here is what MEFStat4DeClasseSTS
// later relies on for the indemnities.
TErreurStatut* ExporterMEFStat4STS(TTableImportExport& table, TImportExport& echange)
{
    std::vector<std::string> refus;
    ParcourirTableDeBaseSTS(TableMEFStat4GEP, [&](uint32_t mef) -> TErreurStatut* {
        const std::string code = CodeMEFStat4GEPCourant();
        const bool indemnite = cadre::Article<TMEFStat4GEP>(TableMEFStat4GEP)->IndemnitePP != 0;
        AjouterOuRefuserSTS(table, echange, code, int32_t(mef), [&](TArticleSTSWeb& a) {
            a.SetString(0, code);
            a.SetBooleen(3, indemnite);
        }, refus);
        return nullptr;
    });
    return ErreurAjoutsRefusesSTS("TablesSTSMEFStat4NonExportes", refus);
}

// Adds nothing through `table`, which is unused: the articles come from the key look-up itself,
// called with each GEP teacher's function. Teachers sharing a function therefore name the same key
// again.
TErreurStatut* ExporterFonctionsSTS(TTableImportExport&, TImportExport& echange)
{
    return ParcourirTableDeBaseSTS(TableProfesseurGEP, [&](uint32_t professeur) -> TErreurStatut* {
        TErreurStatut* erreur = nullptr;
        TConversionImportExport::CleEnNumero(FonctionProfesseurGEP(professeur), AR_FONCTION, true, erreur, &echange,
                                             false);
        // An empty function names no article: nothing to say.
        delete erreur;
        return nullptr;
    });
}

// Each modality goes out under its GEP modality; one that has none borrows that of the modality
// "CG". If "CG" is absent or has none either, `modaliteCG` stays 0 and such modalities are
// skipped.
TErreurStatut* ExporterModalitesSTS(TTableImportExport& table, TImportExport& echange)
{
    auto* h = static_cast<TModalite*>(cadre::Handle(TableModalite));
    if (h == nullptr)
        return nullptr;
    XiPositionGuard garde(h);
    uint32_t modaliteCG = 0;
    // Must come before the loop: the search and the loop move the same table, and `h` shows
    // whichever record was read last.
    if (ChercherModaliteDeCode("CG"))
        modaliteCG = h->ModaliteGEP;
    for (const uint32_t modalite : cadre::NumerosDansIndex(h, 0)) {
        if (!XiLireArticle(h, modalite))
            continue;
        // For example, with GEP modality 4 on "CG", a modality holding 0 is exported under the
        // code of 4, while one holding 7 keeps 7.
        const uint32_t modaliteGEP = h->ModaliteGEP != 0 ? h->ModaliteGEP : modaliteCG;
        if (modaliteGEP == 0)
            continue;
        // Modalities of one GEP code share its article.
        ArticleDeCodeSTS(table, echange, CodeModaliteGEP(modaliteGEP), int32_t(modalite));
    }
    return nullptr;
}

// The week set of a position of an alternation's cycle; null beyond the three sets of the parameter record.
const TypeDomaineHebdomadaire* SemainesDePositionSTS(const TypeInfosBase& infos, int32_t position)
{
    // Position 0 is the whole year, 1 and 2 are the two alternating sets Q1 and Q2. Null covers -1
    // as well, so the result of PositionUniqueSTS can be passed in untested.
    switch (position) {
    case 0:
        return &infos.SemainesAnnee;
    case 1:
        return &infos.SemainesQ1;
    case 2:
        return &infos.SemainesQ2;
    default:
        return nullptr;
    }
}

// The one position a cycle holds; -1 for none or several.
int32_t PositionUniqueSTS(uint8_t positions)
{
    // Clearing the lowest set bit leaves 0 only if it was alone: 4 & 3 is 0, so 4 gives position
    // 2, while 6 & 5 is 4, so 6 gives -1. Zero has to be refused here, because the loop below
    // would find no bit to stop on.
    if (positions == 0 || (positions & (positions - 1)) != 0)
        return -1;
    int32_t p = 0;
    while (((positions >> p) & 1u) == 0)
        ++p;
    return p;
}

// Only an alternation with weeks and a single position in its cycle is exported; the others are
// passed over silently, except that a position without a week set is reported. A refused addition
// ends the builder at once.
TErreurStatut* ExporterAlternancesSTS(TTableImportExport& table, TImportExport& echange)
{
    TAlternance* h = HandleAlternances();
    if (h == nullptr)
        return nullptr;
    XiPositionGuard garde(h);
    const TypeInfosBase& infos = InfosBase();
    for (const uint32_t alternance : cadre::NumerosDansIndex(h, 0)) {
        if (!XiLireArticle(h, alternance) || h->DomaineAlternance.EstVide())
            continue;
        const int32_t position = PositionUniqueSTS(h->ChoixFrequence);
        if (position < 0)
            continue;
        const std::string code = CodeAlternanceCourante();
        // Positions beyond the three week sets have no weeks to give.
        if (SemainesDePositionSTS(infos, position) == nullptr) {
            const TErreurStatut ligne(TraduireCleFormat("TablesSTSAlternanceSansSemaines", {code, int64_t(position)}),
                                      StatutSTS::Avertissement);
            echange.RapporterErreur(&ligne);
            continue;
        }
        TErreurStatut* erreur = nullptr;
        AjouterNouvelArticleSTS(table, &echange, [&](TArticleSTSWeb& a) {
            // Code and label receive the same text; CompleterAlternancesSTS keeps them equal.
            a.SetString(0, code);
            a.SetString(1, code);
        }, erreur, int32_t(alternance));
        if (erreur != nullptr)
            return erreur;
    }
    return nullptr;
}

// Removes the apostrophes from codes and labels: "Q1'" becomes "Q1". This must come after the
// weeks are built, because ExporterSemainesSTS uses the article's code to find the alternation in
// the base, where it is still spelled with its apostrophes.
TErreurStatut* CompleterAlternancesSTS(TTableImportExport& table, TImportExport& echange)
{
    for (const int32_t numero : NumerosDansLOrdre(table, TArticleSTSWeb::NumeroIndex(AR_ALTERNANCE))) {
        TArticleSTSWeb* copie = CopieSTS(table, numero, &echange);
        if (copie == nullptr)
            continue;
        std::string code = copie->GetString(0);
        code.erase(std::remove(code.begin(), code.end(), '\''), code.end());
        copie->SetString(0, code);
        copie->SetString(1, code);
        // A refused rewrite is reported and the other alternations are still completed; the step
        // itself returns no error.
        RapporterEtLibererSTS(echange, EcrireEtRendreSTS(copie));
    }
    return nullptr;
}

// Needs the alternation articles already in place, since each week hangs on one of them by its
// article number. Returns without weeks when the exchange has no such table or the base
// alternations are not open.
TErreurStatut* ExporterSemainesSTS(TTableImportExport& table, TImportExport& echange)
{
    TTableImportExport* alternances = echange.TableDuGenre(AR_ALTERNANCE);
    TAlternance* h = HandleAlternances();
    if (alternances == nullptr || h == nullptr)
        return nullptr;
    XiPositionGuard garde(h);
    const TypeInfosBase& infos = InfosBase();
    // Any time of day in the start date is dropped, so the dates computed from it fall on whole
    // days.
    const double debutAnnee = std::floor(infos.DateDebutAnnee);
    for (const int32_t numero : NumerosDansLOrdre(*alternances, 0)) {
        const std::string code = alternances->Article(numero)->GetString(0);
        // Also puts `h` on the alternation found; its cycle and its weeks are read from there just
        // below.
        if (!ChercherAlternanceDeCode(code))
            continue;
        const TypeDomaineHebdomadaire* semaines = SemainesDePositionSTS(infos, PositionUniqueSTS(h->ChoixFrequence));
        if (semaines == nullptr)
            continue;
        // A week counts only if it is in both the alternation and its position's set: weeks 3, 4,
        // 5 with a Q1 of 1, 3, 5 leave 3 and 5.
        const TypeDomaineHebdomadaire domaine = h->DomaineAlternance & *semaines;
        for (int32_t semaine = 1; semaine <= 55; ++semaine) {
            if (!domaine.Contient(semaine))
                continue;
            // The Sunday before the Monday of the school week.
            const double veille = TMethodesCalendrier::VeilleDuJourDeLaSemaine(semaine, 2, debutAnnee);
            TErreurStatut* erreur = nullptr;
            AjouterNouvelArticleSTS(table, &echange, [&](TArticleSTSWeb& a) {
                // Field 0 is the parent field given for AR_SEMAINE in the descriptions; ListerFils
                // finds an alternation's weeks through it.
                a.SetCardinal(0, uint32_t(numero));
                a.SetTDateTime(1, veille);
            }, erreur);
            if (erreur != nullptr)
                return erreur;
        }
    }
    return nullptr;
}

} // namespace

// Gives the opening and closing times of day 1 to 7 as four digits, "0830" for half past eight.
// False, with both strings untouched, for a number out of range, a day not worked or a day with
// both halves closed.
bool HorairesDuJourSTS(int32_t jour, std::string& debut, std::string& fin)
{
    const TypeInfosBase& infos = InfosBase();
    // The range test comes first because the arrays are indexed by jour - 1.
    if (jour < 1 || jour > 7 || !infos.JoursOuvres[size_t(jour - 1)])
        return false;
    const bool matinFerme = infos.MatinsFermes[size_t(jour - 1)];
    const bool apresMidiFerme = infos.ApresMidisFermes[size_t(jour - 1)];
    if (matinFerme && apresMidiFerme)
        return false;
    // The midday places are kept whichever half is closed. With 10 places, midday from place 4 and
    // afternoon from place 6, a closed morning gives 4 to 9 and a closed afternoon gives 0 to 5.
    const int32_t premiere = matinFerme ? int32_t(infos.MiJournee.DebutMiJournee) : 0;
    const int32_t derniere = apresMidiFerme ? int32_t(infos.MiJournee.DebutApresMidi) - 1 : infos.NombrePlacesParJour - 1;
    // Times are fractions of a day. Rounding, not truncation, is needed: 8:30 stored as 0.354166
    // gives 509.999 and must become 510.
    const auto minutes = [](double valeur) { return int32_t(std::lround(valeur * 1440.0)); };
    int32_t minutesDebut = minutes(ValeurHoraire(GenreHoraireDebut, premiere));
    // Zero minutes is taken as no time entered. The day then starts at 720 (12:00) when its first
    // place is not 0, else at 480 (8:00).
    if (minutesDebut == 0)
        minutesDebut = premiere != 0 ? 720 : 480;
    int32_t minutesFin = minutes(ValeurHoraire(GenreHoraireFin, derniere));
    // With no end time, the places are counted from the start found above: from 480, places 0 to 9
    // of 60 minutes end at 480 + 600 = 1080, "1800". The start must therefore be settled first.
    if (minutesFin == 0)
        minutesFin = minutesDebut + (derniere - premiere + 1) * minutes(infos.DureePlace);
    const auto texte = [](int32_t m) { return Format("%.2d%.2d", {int64_t(m / 60), int64_t(m % 60)}); };
    debut = texte(minutesDebut);
    fin = texte(minutesFin);
    return true;
}

namespace {

TErreurStatut* ExporterHorairesSTS(TTableImportExport& table, TImportExport& echange)
{
    std::vector<std::string> refus;
    for (int32_t jour = 1; jour <= 7; ++jour) {
        std::string debut, fin;
        if (!HorairesDuJourSTS(jour, debut, fin))
            continue;
        // No base record stands behind a day, so no correspondence is recorded. The day's number
        // is the code shown if the addition is refused.
        AjouterOuRefuserSTS(table, echange, std::to_string(jour), PositionAucune, [&](TArticleSTSWeb& a) {
            a.SetCardinal(0, uint32_t(jour));
            a.SetString(1, debut);
            a.SetString(2, fin);
        }, refus);
    }
    return ErreurAjoutsRefusesSTS("TablesSTSHorairesNonExportes", refus);
}

} // namespace

// ---- Weighting rates ----------------------------------------------------------------------------

double TTableImportExportService::TauxDePonderation(uint32_t ponderation)
{
    // The neutral rate 1 answers every case without a rate of its own: table closed, no weighting,
    // the default one, or one that no longer exists or cannot be read.
    void* h = cadre::Handle(TablePonderation);
    if (h == nullptr || ponderation == 0 || ponderation == PonderationParDefaut() || !PonderationExiste(ponderation))
        return 1;
    XiPositionGuard garde(h);
    if (!XiLireArticle(h, ponderation) || EstPonderationParDefaut())
        return 1;
    return CoefficientPonderation(ponderation);
}

// Gives the one rate to write for a teacher whose hours carry several. DureesPonderees remembers
// the hours at each rate from call to call, so the result depends on earlier calls for the same
// article, and each block of hours must be passed once.
double TTableImportExportEnseignant::TauxPondere(TArticleEnseignant& enseignant, double duree, double taux)
{
    const std::string cle = std::to_string(enseignant.Numero());
    auto trouve = DureesPonderees.find(cle);
    if (trouve == DureesPonderees.end()) {
        const double heuresAgent = enseignant.GetDuree(3).Valeur;
        const double tauxAgent = enseignant.GetDouble(4);
        // While all hours share one rate nothing is stored: the article's own hours and rate say
        // enough. With no hours yet, the new rate is simply the answer.
        if (heuresAgent == 0 || tauxAgent == taux)
            return taux;
        // At the first different rate the list starts from what the article already holds, then
        // adds the new hours. From then on fields 3 and 4 are not read again for this teacher; the
        // list alone counts.
        trouve = DureesPonderees.emplace(cle, std::vector<TDureePonderee>{{heuresAgent, tauxAgent}, {duree, taux}}).first;
    } else {
        // Hours of a rate already present are merged into its entry, so the fallback below
        // compares whole totals per rate and not single additions.
        auto meme = std::find_if(trouve->second.begin(), trouve->second.end(),
                                 [&](const TDureePonderee& d) { return d.Taux == taux; });
        if (meme != trouve->second.end())
            meme->Duree += duree;
        else
            trouve->second.push_back({duree, taux});
    }
    double total = 0;
    double somme = 0;
    for (const TDureePonderee& d : trouve->second) {
        total += d.Duree;
        somme += d.Duree * d.Taux;
    }
    // Durations that cancel out give no average to divide.
    if (total == 0)
        return 1;
    // Example: 3 h at rate 1 and 1 h at 1.5 give (3 + 1.5) / 4 = 1.125.
    const double moyenne = somme / total;
    // An average is usable only if it is 1 or if an STS-Web weighting has that coefficient.
    if (moyenne == 1 || ExistePonderationSTSWEBDeCoefficient(moyenne))
        return moyenne;
    // Otherwise the rate with the most hours wins: 1 in the example with 1.125. At equal hours the
    // higher rate is taken, so 3 h at 1 and 3 h at 1.5 give 1.5.
    const TDureePonderee* plusLongue = &trouve->second.front();
    for (const TDureePonderee& d : trouve->second)
        if (d.Duree > plusLongue->Duree || (d.Duree == plusLongue->Duree && d.Taux > plusLongue->Taux))
            plusLongue = &d;
    return plusLongue->Taux;
}

// ---- Memberships, AREs, indemnities -------------------------------------------------------------

TErreurStatut* TTableImportExportDivisionAppartenance::Ajouter(uint32_t groupe, uint32_t division, uint32_t effectif)
{
    // Keeps a single article for each pair of division and group and adds up the head counts: 10
    // then 5 for the same pair leaves 15.
    TArticleSTSWeb* cle = TransitoireSTS(*this, nullptr);
    if (cle == nullptr)
        return ErreurSystemeSTS();
    cle->SetCardinal(0, division);
    cle->SetCardinal(1, groupe);
    int32_t code = 2;
    const int32_t position = PositionArticle(*cle, TArticleSTSWeb::NumeroIndex(AR_DIVISION_APPARTENANCE), code);
    // Code 0 alone means that the exact pair exists. Otherwise the search key, already holding
    // division and group, is completed and becomes the new article, which AjouterArticleSTS also
    // gives back.
    if (code != 0) {
        cle->SetCardinal(2, effectif);
        TErreurStatut* erreur = nullptr;
        AjouterArticleSTS(*this, *cle, erreur);
        return erreur;
    }
    cle->Rendre();
    // The membership already exists and there is nothing to add to it, so the write is spared.
    if (effectif == 0)
        return nullptr;
    // The position found is only meaningful in the index that was searched, so the same index
    // turns it into a number.
    const int32_t numero = NumeroALaPosition(position, TArticleSTSWeb::NumeroIndex(AR_DIVISION_APPARTENANCE));
    TArticleSTSWeb* copie = CopieSTS(*this, numero, nullptr);
    if (copie == nullptr)
        return ErreurSystemeSTS();
    copie->SetCardinal(2, copie->GetCardinal(2) + effectif);
    return EcrireEtRendreSTS(copie);
}

// Nothing is looked up first: a second call for the same individual and type is another addition,
// not a sum as for memberships. No base record is tied to the article.
TErreurStatut* TTableImportExportARE::Ajouter(uint32_t individu, uint32_t typeAHE, double heures)
{
    TErreurStatut* erreur = nullptr;
    AjouterNouvelArticleSTS(*this, nullptr, [&](TArticleSTSWeb& a) {
        a.SetCardinal(0, individu);
        a.SetCardinal(1, typeAHE);
        a.SetDuree(2, TypeDureeStockee(heures));
    }, erreur);
    return erreur;
}

namespace {

// The MEFSTAT4 article of a GEP division: that of its first MEF whose MEFSTAT4 code is known in the GEP base,
// allows the principal teacher's indemnity and was exported.
bool MEFStat4DeClasseSTS(TImportExport& echange, uint32_t divisionGEP, uint32_t& article)
{
    // Set before any test, so that every early return leaves "none" in `article`; the final result
    // is read from it too.
    article = uint32_t(PositionAucune);
    TTableImportExport* mefstat4 = echange.TableDuGenre(AR_MEFSTAT4);
    auto* h = static_cast<TMEFStat4GEP*>(cadre::Handle(TableMEFStat4GEP));
    if (mefstat4 == nullptr || h == nullptr || divisionGEP == 0)
        return false;
    XiPositionGuard garde(h);
    ParcourirMEFsDeLaDivisionGEP(divisionGEP, [&] {
        // The conditions build on each other: the code must lead to a MEFSTAT4 record, and that
        // record must be read before `h` can tell whether the indemnity is allowed. Only then is
        // its exported article asked for.
        const std::string code = CodeMEFStat4MEFGEPCourant();
        if (code.empty())
            return false;
        const uint32_t stat4 = MEFStat4GEPDeCode(code);
        return stat4 != 0 && XiLireArticle(h, stat4) && h->IndemnitePP != 0 &&
               mefstat4->Correspondance(int32_t(stat4), article);
    });
    return article != uint32_t(PositionAucune);
}

// One article for each principal teacher of an exported class, linking individual, division and
// MEFSTAT4. Classes and teachers are recognised as exported by their correspondences, so those
// tables must be filled earlier. Limits on the number of indemnities are left to
// CompleterIndemnitesSTS.
TErreurStatut* ExporterIndemnitesSTS(TTableImportExport& table, TImportExport& echange)
{
    TTableImportExport* divisions = echange.TableDuGenre(AR_DIVISION);
    TTableImportExport* individus = echange.TableDuGenre(AR_INDIVIDU);
    auto* c = static_cast<TClasse*>(cadre::Handle(TableClasse));
    if (divisions == nullptr || individus == nullptr || c == nullptr)
        return nullptr;
    XiPositionGuard garde(c);
    const uint32_t sansNom = ProfesseurSansNom();
    for (const uint32_t classe : cadre::NumerosDansIndex(c, 0)) {
        uint32_t division = 0;
        // The correspondence is tested first, so a class that was not exported is not even read.
        if (!divisions->Correspondance(int32_t(classe), division) || !XiLireArticle(c, classe))
            continue;
        // An empty slot and the nameless teacher do not count. The first principal teacher is
        // listed before the second, and that order matters when CompleterIndemnitesSTS keeps the
        // earliest articles.
        std::vector<uint32_t> principaux;
        for (const uint32_t p : {c->ProfPrincipal, c->ProfPrincipal2})
            if (p != 0 && p != sansNom)
                principaux.push_back(p);
        uint32_t mef = 0;
        // The MEFSTAT4 search walks the division's MEFs, so it is made only when there is a
        // teacher to pay.
        if (principaux.empty() || !MEFStat4DeClasseSTS(echange, c->DivisionGEP, mef))
            continue;
        for (const uint32_t professeur : principaux) {
            uint32_t individu = 0;
            if (!individus->Correspondance(int32_t(professeur), individu))
                continue;
            TErreurStatut* erreur = nullptr;
            AjouterNouvelArticleSTS(table, &echange, [&](TArticleSTSWeb& a) {
                a.SetCardinal(0, individu);
                a.SetCardinal(1, division);
                a.SetCardinal(2, mef);
            }, erreur);
            if (erreur != nullptr)
                return erreur;
        }
    }
    return nullptr;
}

// Keeps at most `limite` indemnities per division and per individual, the first added being the
// ones kept, and deletes the rest.
TErreurStatut* CompleterIndemnitesSTS(TTableImportExport& table, TImportExport& echange)
{
    const uint32_t limite = SensibleEtablissement(EtablissementParDefaut()) ? 2 : 1;
    std::map<uint32_t, uint32_t> parDivision;
    std::map<uint32_t, uint32_t> parIndividu;
    bool divisionAuDela = false;
    bool individuAuDela = false;
    for (const int32_t numero : NumerosDansLOrdre(table, 0)) {
        // Both numbers are copied out before the article may be deleted.
        TArticle* article = table.Article(numero);
        const uint32_t individu = article->GetCardinal(0);
        const uint32_t division = article->GetCardinal(1);
        // Only the indemnities kept count: one deleted here never costs another its place.
        const bool tropDivision = parDivision[division] + 1 > limite;
        // With a limit of 1 and the pairs (teacher 1, A), (teacher 2, A), (teacher 2, B), the
        // second is deleted because of division A, and the third stays since teacher 2 still
        // counts 0.
        const bool tropIndividu = parIndividu[individu] + 1 > limite;
        if (tropDivision || tropIndividu) {
            divisionAuDela = divisionAuDela || tropDivision;
            individuAuDela = individuAuDela || tropIndividu;
            if (!table.SupprimerNumero(numero))
                return ErreurSystemeSTS();
            continue;
        }
        ++parDivision[division];
        ++parIndividu[individu];
    }
    // Signalled once after the loop, however many articles were deleted: 6 for the divisions, 7
    // for the individuals. One article over both limits raises both.
    if (divisionAuDela)
        echange.SignalerAnomalie(6);
    if (individuAuDela)
        echange.SignalerAnomalie(7);
    return nullptr;
}

} // namespace

// ---- The kinds' descriptions -------------------------------------------------------------------

namespace {

using TEtapeSTS = TErreurStatut* (*)(TTableImportExport& table, TImportExport& echange);

// Of each kind: the base table its import fills, its own steps, and for an article that hangs on a parent article
// the field of its key index holding the parent's number, with at most how many children the writer takes. A kind
// left out has none of them.
struct TDescriptionTableSTS {
    // The defaults stand for "nothing special", so an entry names only what its kind needs; a null
    // step falls back on the base class.
    TGenreArticle Genre = AR_AUCUN;
    const cadre::Table* Base = nullptr;
    TEtapeSTS Preparer = nullptr;
    TEtapeSTS Construire = nullptr;
    TEtapeSTS Completer = nullptr;
    // Field 0 is a real parent field, so "no parent" has to be -1.
    int32_t ChampParent = -1;
    size_t FilsAuPlus = SIZE_MAX;
};

// The AHE types of the base are matched by value on integration, never replaced wholesale: no preparation.
const TDescriptionTableSTS DescriptionsTablesSTS[] = {
    {.Genre = AR_UAJ, .Base = &TableEtablissement, .Construire = ExporterUAJSTS},
    {.Genre = AR_ANNEE_SCOLAIRE, .Construire = ExporterAnneeScolaireSTS},
    {.Genre = AR_TYPE_AHE, .Construire = ExporterTypesAHESTS},
    {.Genre = AR_MATIERE, .Base = &TableMatiere, .Construire = ExporterMatieresSTS},
    {.Genre = AR_MEF, .Base = &TableMEF},
    {.Genre = AR_FONCTION, .Construire = ExporterFonctionsSTS},
    {.Genre = AR_MEFSTAT4, .Construire = ExporterMEFStat4STS},
    {.Genre = AR_TAUX_POND, .Preparer = PreparerPonderationsSTS},
    {.Genre = AR_ALTERNANCE, .Construire = ExporterAlternancesSTS, .Completer = CompleterAlternancesSTS},
    {.Genre = AR_MOD_COURS, .Construire = ExporterModalitesSTS},
    {.Genre = AR_CONTRAT, .Construire = ExporterContratsSTS},
    {.Genre = AR_INDIVIDU, .Base = &TableProfesseur},
    {.Genre = AR_DIVISION, .Base = &TableClasse},
    {.Genre = AR_PROF_DISC, .ChampParent = 0},
    {.Genre = AR_ENSEIGNANT, .ChampParent = 0},
    {.Genre = AR_DIVISION_APPARTENANCE, .ChampParent = 1},
    {.Genre = AR_ARE, .ChampParent = 0},
    // The writer takes two indemnities of an individual at the most.
    {.Genre = AR_INDEMNITE,
     .Construire = ExporterIndemnitesSTS,
     .Completer = CompleterIndemnitesSTS,
     .ChampParent = 0,
     .FilsAuPlus = 2},
    {.Genre = AR_HORAIRE, .Construire = ExporterHorairesSTS},
    {.Genre = AR_SEMAINE, .Construire = ExporterSemainesSTS, .ChampParent = 0},
    {.Genre = AR_COURS, .ChampParent = 0},
};

// A kind without an entry gets a static description with the defaults, so the reference stays
// valid and callers need no null test.
const TDescriptionTableSTS& DescriptionTableSTS(TGenreArticle genre)
{
    static const TDescriptionTableSTS aucune;
    for (const TDescriptionTableSTS& d : DescriptionsTablesSTS)
        if (d.Genre == genre)
            return d;
    return aucune;
}

} // namespace

// DefinitionsGenres is indexed by the kind's own value, so its entries must stay in the order of
// the TGenreArticle values. The article class is found by its name there.
TTableSTS::TTableSTS(TGenreArticle genre)
    : TTableImportExport(TGestionnaireNomsDeClasse::Classe(std::string(DefinitionsGenres()[genre].NomClasseArticle)),
                         genre)
{
}

std::string TTableSTS::ClassName() const
{
    return NomClasseTableDuGenre(Genre());
}

// Null both for a kind without a base table and for a base table that is not open; Importer tests
// for it.
void* TTableSTS::TableDeBase()
{
    const cadre::Table* base = DescriptionTableSTS(Genre()).Base;
    return base != nullptr ? cadre::Handle(*base) : nullptr;
}

// The description's step replaces the base class's behaviour, it does not add to it; the same
// holds for ConstruireExport and CompleterExport.
TErreurStatut* TTableSTS::PreparerImport(TImportExport& echange)
{
    const TEtapeSTS etape = DescriptionTableSTS(Genre()).Preparer;
    return etape != nullptr ? etape(*this, echange) : TTableImportExport::PreparerImport(echange);
}

TErreurStatut* TTableSTS::ConstruireExport(TImportExport& echange)
{
    const TEtapeSTS etape = DescriptionTableSTS(Genre()).Construire;
    return etape != nullptr ? etape(*this, echange) : TTableImportExport::ConstruireExport(echange);
}

TErreurStatut* TTableSTS::CompleterExport(TImportExport& echange)
{
    const TEtapeSTS etape = DescriptionTableSTS(Genre()).Completer;
    return etape != nullptr ? etape(*this, echange) : TTableImportExport::CompleterExport(echange);
}

// Uses the parent's article number as the key value, so children must have been stored with that
// number and not with a base record's. Kinds without a parent field keep the base behaviour.
bool TTableSTS::ListerFils(TArticleEchangeSTS& parent, std::vector<int32_t>& fils)
{
    const TDescriptionTableSTS& d = DescriptionTableSTS(Genre());
    if (d.ChampParent < 0)
        return TTableImportExport::ListerFils(parent, fils);
    ListerParCle(*this, TArticleSTSWeb::NumeroIndex(Genre()), d.ChampParent, uint32_t(parent.Numero()), fils);
    // The surplus is cut in index order: of three indemnities of an individual, the first two are
    // kept.
    if (fils.size() > d.FilsAuPlus)
        fils.resize(d.FilsAuPlus);
    return true;
}

// ---- Children for the writer --------------------------------------------------------------------

bool TTableImportExportService::ListerFils(TArticleEchangeSTS& parent, std::vector<int32_t>& fils)
{
    // A service hangs on a group or on another structure. Their article numbers come from separate
    // tables and may coincide, so the flag in field 3 must match along with the number in field 2:
    // group 4 is not division 4.
    const bool groupe = dynamic_cast<TArticleGroupe*>(&parent) != nullptr;
    const int32_t index = TArticleSTSWeb::NumeroIndex(AR_SERVICE);
    TArticleSTSWeb* cle = TransitoireSTS(*this, nullptr);
    if (cle == nullptr || index == PositionAucune)
        return true;
    const uint32_t structure = uint32_t(parent.Numero());
    cle->SetBooleen(3, groupe);
    cle->SetCardinal(2, structure);
    int32_t code = 2;
    int32_t position = PositionArticle(*cle, index, code);
    cle->Rendre();
    // The same walk over neighbours as ListerParCle, written out because two fields identify the
    // parent here. The index must sort on those two fields first, or the run would break off
    // early.
    for (; code != 2; ++position) {
        const int32_t numero = NumeroALaPosition(position, index);
        if (numero == PositionAucune)
            break;
        TArticle* service = Article(numero);
        if (service->GetBooleen(3) != groupe || service->GetCardinal(2) != structure)
            break;
        fils.push_back(numero);
    }
    return true;
}

// ---- Start-up -----------------------------------------------------------------------------------

namespace {

// Gives all tables one factory signature. The general class needs the kind; the others are built
// without it and ignore the argument. The branch not taken is discarded at compile time, so
// neither form of constructor is demanded of a class that lacks it.
template <class T>
std::unique_ptr<TTableImportExport> FabriqueTableSTS(TGenreArticle genre)
{
    if constexpr (std::is_same_v<T, TTableSTS>)
        return std::make_unique<TTableSTS>(genre);
    else
        return std::make_unique<T>();
}

} // namespace

void InscrireTablesSTS()
{
    // Every kind on the description; those with a state or routines of their own on their class.
    for (const TDefinitionGenre& d : DefinitionsGenres())
        if (d.Genre != AR_AUCUN)
            InscrireFabriqueTableSTS(d.Genre, FabriqueTableSTS<TTableSTS>);
    // The kind is not passed on to these classes, so each pair must name the kind its class is
    // really made for.
    const std::pair<TGenreArticle, TFabriqueTableSTS> propres[] = {
        {AR_INDIVIDU, FabriqueTableSTS<TTableImportExportIndividu>},
        {AR_DIVISION, FabriqueTableSTS<TTableImportExportDivision>},
        {AR_GROUPE, FabriqueTableSTS<TTableImportExportGroupe>},
        {AR_SERVICE, FabriqueTableSTS<TTableImportExportService>},
        {AR_PROF_DISC, FabriqueTableSTS<TTableImportExportDisciplineProfesseur>},
        {AR_ENSEIGNANT, FabriqueTableSTS<TTableImportExportEnseignant>},
        {AR_DIVISION_APPARTENANCE, FabriqueTableSTS<TTableImportExportDivisionAppartenance>},
        {AR_ARE, FabriqueTableSTS<TTableImportExportARE>},
    };
    // Must follow the general loop, which has already registered a factory for these same kinds:
    // the later registration is the one meant to count.
    for (const auto& [genre, fabrique] : propres)
        InscrireFabriqueTableSTS(genre, fabrique);
}
