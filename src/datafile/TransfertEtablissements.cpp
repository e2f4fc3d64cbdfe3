/*
 * Moves what belongs to the listed establishments over to the one that is kept, then deletes the
 * listed ones. ChoisirEtablissementsATransferer turns the user's answer into a kept number and a
 * list, and TransfererEtablissements passes both to a fixed series of steps that share one
 * signature. The steps reach the tables through the hooks of CrochetsDuTransfert, most of them
 * tested before they are called. Records the kept establishment refuses are gathered during a
 * step's walk and deleted after it. A step that returns false or throws ends the series, and the
 * tables are then put back from a snapshot taken before the first step.
 */
#include "datafile/TransfertEtablissements.h"

#include "framework/base/AfficherMessage.h"
#include "datafile/NetBase.h"
#include "framework/base/Exception.h"
#include "framework/base/Octets.h"
#include "framework/files/Disque.h"
#include "framework/base/Dictionnaire.h"


namespace {

// Passed to AfficherMessage as the kind of message for the yes/no question; the failure message
// uses GenreMessage::Alerte instead.
constexpr int32_t GenreMessageConfirmation = 1;
// Seed of the counter, which is incremented before use: the first code tried is "1001", not
// "1000".
constexpr uint32_t PremierNumeroMatiereRenumerotee = 1000;

bool Appartient(const TArrayOfCardinal& liste, uint32_t etablissement)
{
    return liste.Contient(etablissement);
}

// The records a step takes out of the base, gathered during its walk and deleted once it is over; a
// step that stops on an error only forgets them (the transfer's snapshot puts the base back).
class Collecte {
public:
    // Keeps a reference, not a copy, so the table must outlive the collector; the steps pass
    // tables held by the static hooks.
    explicit Collecte(const TTableRattachee& table) : FTable(table) {}
    void Ajouter(uint32_t n) { FNumeros.push_back(n); }
    // False at the first delete the table refuses: that record would stay on an establishment that
    // the last step removes. One that an earlier delete's cascade took (a part of a division) is gone.
    bool Supprimer() const
    {
        // Establishment 0 means the record is already gone, so it is passed over instead of
        // counting as a refusal. A live record with no Supprimer hook does count as one. With
        // nothing gathered, the answer is true.
        for (uint32_t n : FNumeros)
            if (FTable.Etablissement(n) != 0 && (!FTable.Supprimer || !FTable.Supprimer(n)))
                return false;
        return true;
    }

private:
    const TTableRattachee& FTable;
    std::vector<uint32_t> FNumeros;
};

// Walks the records of the table that belong to the listed establishments.
template <class F>
void PourChaqueEnregistrementTransfere(const TTableRattachee& table, const TArrayOfCardinal& liste, F&& traiter)
{
    // Without these two hooks there is no way to list the records or tell whose they are, so the
    // walk is empty and the step goes on as if the table held nothing.
    if (!table.Enregistrements || !table.Etablissement)
        return;
    // Enregistrements returns its own vector, so `traiter` may re-attach records without
    // disturbing the walk. The establishment is read when each record's turn comes, not
    // beforehand.
    for (uint32_t n : table.Enregistrements())
        if (Appartient(liste, table.Etablissement(n)))
            traiter(n);
}

// A missing hook answers false, just like a refused write, so the caller takes its refusal path in
// both cases.
bool Rattacher(const TTableRattachee& table, uint32_t numero, uint32_t etablissement)
{
    return table.Rattacher && table.Rattacher(numero, etablissement);
}

// Divisions and groups: re-attached, or deleted when the kept establishment refuses them.
bool TransfererTable(const TTableRattachee& table, uint32_t garde, const TArrayOfCardinal& liste)
{
    Collecte collecte(table);
    PourChaqueEnregistrementTransfere(table, liste, [&](uint32_t n) {
        if (!Rattacher(table, n, garde))
            collecte.Ajouter(n);
    });
    return collecte.Supprimer();
}

// A code is taken when another subject of the kept establishment or of the subject's own has it: the
// one would merge two different subjects, the other is refused by the table.
bool CodeMatierePris(const TMatieresGEPTransfert& matieres, uint32_t matiere, uint32_t garde,
                     const std::string& code)
{
    // Calls ChercherParCode and Etablissement untested: the caller must have checked that both are
    // set, as TransfererMatieresGEP does before renumbering.
    for (uint32_t etablissement : {garde, matieres.Etablissement(matiere)}) {
        // The subject itself bearing the code does not make it taken: subject 12 may be given
        // "1001" again if it already has it.
        const uint32_t porteur = matieres.ChercherParCode(etablissement, code);
        if (porteur != 0 && porteur != matiere)
            return true;
    }
    return false;
}

// Kind, name and number in one line: "A", "B" and "12" give "A B - 12". A hook that is not set
// leaves its part empty, while the separators stay.
std::string Libelle(const TEtablissementsTransfert& e, uint32_t numero)
{
    const auto texte = [numero](const std::function<std::string(uint32_t)>& f) {
        return f ? f(numero) : std::string();
    };
    return texte(e.LibelleGenre) + " " + texte(e.Nom) + " - " + texte(e.Numero);
}

// The base's tables as they were before the transfer, put back when it fails.
class InstantaneTables {
public:
    InstantaneTables() : FBase(BaseCourante())
    {
        // A snapshot someone else holds is not ours to replace.
        if (FBase != nullptr && !FBase->CopiesExistent) {
            FBase->DupliquerTables();
            FPris = true;
        }
    }
    ~InstantaneTables()
    {
        if (FPris)
            FBase->LibererCopies();
    }
    InstantaneTables(const InstantaneTables&) = delete;
    InstantaneTables& operator=(const InstantaneTables&) = delete;
    void Restaurer()
    {
        // Clearing the flag afterwards keeps the destructor from calling LibererCopies on copies
        // already used for the restoration.
        if (FPris)
            FBase->RestaurerTables(false);
        FPris = false;
    }

private:
    TNetBase* FBase;
    // True only while this object holds copies it made itself; both the restoration and the
    // release depend on it.
    bool FPris = false;
};

} // namespace

CrochetsTransfert& CrochetsDuTransfert()
{
    // Built at the first call and shared by all callers, so a unit can fill in its hooks without
    // depending on the order in which static objects are initialised.
    static CrochetsTransfert crochets;
    return crochets;
}

// The outputs are written only once the dialog is confirmed; on a false return the kept number and
// the list are as the caller left them.
bool ChoisirEtablissementsATransferer(int32_t mode, uint32_t& etablissementGarde, TArrayOfCardinal& liste)
{
    const auto& c = CrochetsDuTransfert();
    const auto& e = c.Etablissements;
    if (!e.DeRang || !c.AfficherMessageAvecChoix)
        return false;
    const uint32_t premier = e.DeRang(0);
    const uint32_t second = e.DeRang(1);
    if (premier == 0 || second == 0)
        return false;
    if (e.RendreCourant)
        e.RendreCourant(premier);
    const std::string libelle1 = Libelle(e, premier);
    if (e.RendreCourant)
        e.RendreCourant(second);
    const std::string libelle2 = Libelle(e, second);
    std::vector<TChoixMessage> choix;
    std::string message;
    if (mode == ModeTransfererEtablissement) {
        choix.emplace_back(TraduireCleFormat("WinTransfertEtablissementTransfertEtab1VersEtab2", {libelle1, libelle2}),
                           true);
        choix.emplace_back(TraduireCleFormat("WinTransfertEtablissementTransfertEtab1VersEtab2", {libelle2, libelle1}),
                           false);
        message = TraduireCleFormat("WinTransfertEtablissementTransfertMessage", {std::string("\n\n")});
    } else {
        choix.emplace_back(libelle1, true);
        choix.emplace_back(libelle2, false);
        message = TraduireCle("WinTransfertEtablissementConserverMessage") + "\n\n" +
                  TraduireCle("WinTransfertEtablissementConserverMessage2");
    }
    if (c.AfficherMessageAvecChoix(TraduireCle("WinTransfertEtablissementTitre"), message, choix) != 1)
        return false;
    // Only the first box is read, the second being taken as its opposite.
    const bool premierCoche = !choix.empty() && choix[0].second;
    liste.Vider();
    // The same tick has opposite meanings in the two modes. With 5 first and 9 second and the
    // first box ticked, transferring gives list {5} and kept 9, while keeping gives list {9} and
    // kept 5.
    if (mode == ModeTransfererEtablissement) {
        liste.Ajouter(premierCoche ? premier : second);
        etablissementGarde = premierCoche ? second : premier;
    } else {
        etablissementGarde = premierCoche ? premier : second;
        liste.Ajouter(premierCoche ? second : premier);
    }
    return true;
}

bool TransfererEtablissements(uint32_t etablissementGarde, TArrayOfCardinal& liste)
{
    const auto& e = CrochetsDuTransfert().Etablissements;
    if (liste.NombreElements() == 0)
        return false;
    const auto nom = [&e](uint32_t n) { return e.Nom ? e.Nom(n) : std::string(); };
    // The question names only the first element of the list, which is why an empty list is turned
    // away above.
    const std::string question =
        TraduireCleFormat("WinTransfertEtablissementConfirmer", {nom(liste.Element(0)), nom(etablissementGarde)});
    if (AfficherMessage(true, question, "", true, 0, BoutonsMessage::Oui | BoutonsMessage::Non,
                        GenreMessageConfirmation) != ResultatMessage::Oui)
        return false;
    using Etape = bool (*)(uint32_t, TArrayOfCardinal&);
    // The establishments are deleted last because the other steps recognise their records by the
    // establishment they still belong to.
    static constexpr Etape etapes[] = {TransfererDivisionsGEP, TransfererGroupesGEP, TransfererMatieresGEP,
                                       TransfererProfesseursGEP, SupprimerServicesGEP, TransfererClasses,
                                       SupprimerEtablissementsTransferes};
    // Declared outside the try block so that it is still alive after a catch, when the tables are
    // restored. On success its destructor just releases the copies.
    InstantaneTables instantane;
    std::string raison;
    try {
        bool reussi = true;
        for (Etape etape : etapes)
            if (!(reussi = etape(etablissementGarde, liste)))
                break;
        if (reussi)
            return true;
    } catch (const Exception& ex) {
        raison = ex.Message;
    } catch (const std::exception& ex) {
        raison = TexteException(ex);
    }
    instantane.Restaurer();
    std::string texte = TraduireCle("WinTransfertEtablissementEchec");
    // Empty when a step merely returned false; the message then holds the general text alone.
    if (!raison.empty())
        texte += "\n" + raison;
    AfficherMessage(true, texte, TraduireCle("WinTransfertEtablissementTitre"), true, 0, BoutonsMessage::OK,
                    GenreMessage::Alerte);
    return false;
}

bool TransfererDivisionsGEP(uint32_t etablissementGarde, TArrayOfCardinal& liste)
{
    return TransfererTable(CrochetsDuTransfert().DivisionsGEP, etablissementGarde, liste);
}

bool TransfererGroupesGEP(uint32_t etablissementGarde, TArrayOfCardinal& liste)
{
    return TransfererTable(CrochetsDuTransfert().GroupesGEP, etablissementGarde, liste);
}

bool TransfererMatieresGEP(uint32_t etablissementGarde, TArrayOfCardinal& liste)
{
    const auto& c = CrochetsDuTransfert();
    const TMatieresGEPTransfert& matieres = c.MatieresGEP;
    const auto& e = c.Etablissements;
    const int32_t parametre = e.ParametreOptionPremierEtablissement ? e.ParametreOptionPremierEtablissement() : 0;
    // Renumbering needs option 1 and a parameter from 4 to 7. A missing option or parameter hook
    // turns it off, the parameter then counting as 0.
    const bool renumeroter = e.OptionPremierEtablissement && e.OptionPremierEtablissement() == 1 && parametre >= 4 &&
                             parametre <= 7 && matieres.FixerCode && matieres.ChercherParCode;
    uint32_t compteur = PremierNumeroMatiereRenumerotee;
    bool reussi = true;
    Collecte collecte(matieres);
    PourChaqueEnregistrementTransfere(matieres, liste, [&](uint32_t n) {
        // The walk cannot be left midway, so after a refused code the remaining subjects are
        // skipped one by one.
        if (!reussi)
            return;
        if (renumeroter) {
            std::string code;
            // The counter runs on across subjects. If "1001" is taken, the first subject gets
            // "1002" and the search for the next one starts at "1003".
            do
                code = std::to_string(++compteur);
            while (CodeMatierePris(matieres, n, etablissementGarde, code));
            if (!(reussi = matieres.FixerCode(n, code)))
                return;
        }
        if (Rattacher(matieres, n, etablissementGarde))
            return;
        // The kept establishment refused the subject, so its references go to the subject there
        // with the same code, if one is found. This must precede the deletion, while the old
        // record still exists. Codes are cut before the search: "MATHS12" is looked up as
        // "MATHS1".
        if (matieres.Code && matieres.ChercherParCode) {
            const std::string code = octets::Utf8Prefix(matieres.Code(n), LongueurCodeMatiereGEPTransfert);
            const uint32_t homonyme = matieres.ChercherParCode(etablissementGarde, code);
            if (homonyme != 0 && homonyme != n && matieres.RedirigerReferences)
                matieres.RedirigerReferences(n, homonyme);
        }
        collecte.Ajouter(n);
    });
    // After a refused code nothing gathered is deleted, since the whole transfer is about to be
    // undone.
    return reussi && collecte.Supprimer();
}

bool TransfererProfesseursGEP(uint32_t etablissementGarde, TArrayOfCardinal& liste)
{
    const TProfesseursGEPTransfert& professeurs = CrochetsDuTransfert().ProfesseursGEP;
    Collecte collecte(professeurs);
    PourChaqueEnregistrementTransfere(professeurs, liste, [&](uint32_t n) {
        if (Rattacher(professeurs, n, etablissementGarde))
            return;
        // Same handling as a refused subject, but matched by name: "ABCDEFGHIJKL" is looked up as
        // "ABCDEFGHIJ".
        if (professeurs.Nom && professeurs.ChercherParNom) {
            const std::string nom = octets::Utf8Prefix(professeurs.Nom(n), LongueurNomProfesseurGEPTransfert);
            const uint32_t homonyme = professeurs.ChercherParNom(etablissementGarde, nom);
            if (homonyme != 0 && homonyme != n && professeurs.RedirigerReferences)
                professeurs.RedirigerReferences(n, homonyme);
        }
        collecte.Ajouter(n);
    });
    return collecte.Supprimer();
}

// Services are never re-attached, so the kept establishment is not used; the parameter is there to
// fit the common step signature.
bool SupprimerServicesGEP(uint32_t, TArrayOfCardinal& liste)
{
    const TTableRattachee& services = CrochetsDuTransfert().ServicesGEP;
    Collecte collecte(services);
    PourChaqueEnregistrementTransfere(services, liste, [&](uint32_t n) { collecte.Ajouter(n); });
    return collecte.Supprimer();
}

bool TransfererClasses(uint32_t etablissementGarde, TArrayOfCardinal& liste)
{
    const TTableRattachee& classes = CrochetsDuTransfert().Classes;
    PourChaqueEnregistrementTransfere(classes, liste, [&](uint32_t n) { Rattacher(classes, n, etablissementGarde); });
    return true;
}

bool SupprimerEtablissementsTransferes(uint32_t etablissementGarde, TArrayOfCardinal& liste)
{
    const auto& e = CrochetsDuTransfert().Etablissements;
    for (int32_t i = 0; i < liste.NombreElements(); ++i) {
        const uint32_t transfere = liste.Element(i);
        // The kept establishment becomes the first one, with the transferred one's date when it has none.
        if (i == 0 && e.Rang && e.Rang(transfere) == 0 && e.FixerRang) {
            // Ranks are exchanged before the deletion: if 5 has rank 0 and 9 is kept, 5 takes rank
            // 1 and 9 rank 0. The date too must be copied now, while the transferred record can
            // still be read.
            e.FixerRang(transfere, 1);
            e.FixerRang(etablissementGarde, 0);
            if (e.Date && e.FixerDate && e.Date(etablissementGarde) == 0)
                e.FixerDate(etablissementGarde, e.Date(transfere));
        }
        if (!e.Supprimer || !e.Supprimer(transfere))
            return false;
    }
    // The current establishment may be one just deleted, so whichever now has rank 0 is made
    // current.
    if (e.RendreCourant && e.DeRang)
        if (const uint32_t premier = e.DeRang(0); premier != 0)
            e.RendreCourant(premier);
    return true;
}
