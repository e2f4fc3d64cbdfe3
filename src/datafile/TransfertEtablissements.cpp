#include "datafile/TransfertEtablissements.h"

#include "framework/base/AfficherMessage.h"
#include "datafile/NetBase.h"
#include "framework/base/Exception.h"
#include "framework/files/Disque.h"
#include "framework/translation/Dictionnaire.h"

#include <string_view>

namespace {

constexpr int32_t GenreMessageConfirmation = 1;
constexpr size_t LongueurCodeMatiereGEP = 6;
constexpr size_t LongueurNomProfesseurGEP = 9;
constexpr uint32_t PremierNumeroMatiereRenumerotee = 1000;

bool Appartient(const TArrayOfCardinal& liste, uint32_t etablissement)
{
    return liste.Contient(etablissement);
}

// The records a step collected are deleted once its walk is over, also when the walk stops on an
// error.
class Collecte {
public:
    explicit Collecte(const TTableRattachee& table) : FTable(table) {}
    ~Collecte()
    {
        if (!FTable.Supprimer)
            return;
        for (uint32_t n : FNumeros) {
            try {
                FTable.Supprimer(n);
            } catch (...) {
                // Deleting during the unwinding of an error must not end the program; the snapshot
                // of the transfer puts the base back anyway.
            }
        }
    }
    Collecte(const Collecte&) = delete;
    Collecte& operator=(const Collecte&) = delete;
    void Ajouter(uint32_t n) { FNumeros.push_back(n); }

private:
    const TTableRattachee& FTable;
    std::vector<uint32_t> FNumeros;
};

// Walks the records of the table that belong to the listed establishments.
template <class F>
void PourChaqueEnregistrementTransfere(const TTableRattachee& table, const TArrayOfCardinal& liste, F&& traiter)
{
    if (!table.Enregistrements || !table.Etablissement)
        return;
    for (uint32_t n : table.Enregistrements())
        if (Appartient(liste, table.Etablissement(n)))
            traiter(n);
}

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
    return true;
}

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
        if (FPris)
            FBase->RestaurerTables(false);
        FPris = false;
    }

private:
    TNetBase* FBase;
    bool FPris = false;
};

} // namespace

CrochetsTransfert& CrochetsDuTransfert()
{
    static CrochetsTransfert crochets;
    return crochets;
}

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
    const bool premierCoche = !choix.empty() && choix[0].second;
    liste.Vider();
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
    const std::string question =
        TraduireCleFormat("WinTransfertEtablissementConfirmer", {nom(liste.Element(0)), nom(etablissementGarde)});
    if (AfficherMessage(true, question, "", true, 0, BoutonsMessage::Oui | BoutonsMessage::Non,
                        GenreMessageConfirmation) != ResultatMessage::Oui)
        return false;
    using Etape = bool (*)(uint32_t, TArrayOfCardinal&);
    static constexpr Etape etapes[] = {TransfererDivisionsGEP, TransfererGroupesGEP, TransfererMatieresGEP,
                                       TransfererProfesseursGEP, SupprimerServicesGEP, TransfererClasses,
                                       SupprimerEtablissementsTransferes};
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
    const bool renumeroter = e.OptionPremierEtablissement && e.OptionPremierEtablissement() == 1 && parametre >= 4 &&
                             parametre <= 7;
    uint32_t compteur = PremierNumeroMatiereRenumerotee;
    Collecte collecte(matieres);
    PourChaqueEnregistrementTransfere(matieres, liste, [&](uint32_t n) {
        if (renumeroter && matieres.FixerCode)
            matieres.FixerCode(n, std::to_string(++compteur));
        if (Rattacher(matieres, n, etablissementGarde))
            return;
        if (matieres.Code && matieres.ChercherParCode) {
            const std::string code = matieres.Code(n).substr(0, LongueurCodeMatiereGEP);
            const uint32_t homonyme = matieres.ChercherParCode(etablissementGarde, code);
            if (homonyme != 0 && homonyme != n && matieres.RedirigerReferences)
                matieres.RedirigerReferences(n, homonyme);
        }
        collecte.Ajouter(n);
    });
    return true;
}

bool TransfererProfesseursGEP(uint32_t etablissementGarde, TArrayOfCardinal& liste)
{
    const TProfesseursGEPTransfert& professeurs = CrochetsDuTransfert().ProfesseursGEP;
    Collecte collecte(professeurs);
    PourChaqueEnregistrementTransfere(professeurs, liste, [&](uint32_t n) {
        if (Rattacher(professeurs, n, etablissementGarde))
            return;
        if (professeurs.Nom && professeurs.ChercherParNom) {
            const std::string nom = professeurs.Nom(n).substr(0, LongueurNomProfesseurGEP);
            const uint32_t homonyme = professeurs.ChercherParNom(etablissementGarde, nom);
            if (homonyme != 0 && homonyme != n && professeurs.RedirigerReferences)
                professeurs.RedirigerReferences(n, homonyme);
        }
        collecte.Ajouter(n);
    });
    return true;
}

bool SupprimerServicesGEP(uint32_t, TArrayOfCardinal& liste)
{
    const TTableRattachee& services = CrochetsDuTransfert().ServicesGEP;
    Collecte collecte(services);
    PourChaqueEnregistrementTransfere(services, liste, [&](uint32_t n) { collecte.Ajouter(n); });
    return true;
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
            e.FixerRang(transfere, 1);
            e.FixerRang(etablissementGarde, 0);
            if (e.Date && e.FixerDate && e.Date(etablissementGarde) == 0)
                e.FixerDate(etablissementGarde, e.Date(transfere));
        }
        if (e.Supprimer)
            e.Supprimer(transfere);
    }
    if (e.RendreCourant && e.DeRang)
        if (const uint32_t premier = e.DeRang(0); premier != 0)
            e.RendreCourant(premier);
    return true;
}
