/*
 * Lists the SMS sent between two dates as a tree: month, then class and kind of recipient, then
 * recipient, then message. Construire reads and sorts the messages and lays out FLignes with each
 * total just before its rows, an order the other methods rely on and leave alone. FTri and FGroupe
 * only hold indices into FLignes: the flat sorted list, used when Niveau is 0, and the tree
 * otherwise. Trier rebuilds both after a change of sort keys or visibility, so positions, counted
 * from 1, must be read again after each change.
 */
#include "publication/InfosAffichageSMSEnvoyes.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/DateUtils.h"
#include "framework/base/FormatSettings.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/records/Classes.h"
#include "model/records/OperationsEleves.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/Responsables.h"
#include "publication/WinCourrierRubriquesVOK.h"
#include "publication/WinSMS.h"
#include "publication/WinSMSType.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <tuple>

namespace infos_sms_envoyes {
namespace {

constexpr int32_t GenreConfirmation = 1;

int32_t Mois(double date)
{
    uint16_t a = 0, m = 0, j = 0;
    DecodeDate(date, a, m, j);
    // Numbers months without a break across years: December 2026 gives 24324 and January 2027
    // gives 24325, so one integer both separates and orders them.
    return a * 12 + m;
}

double PremierDuMois(double date)
{
    uint16_t a = 0, m = 0, j = 0;
    DecodeDate(date, a, m, j);
    return EncodeDate(a, m, 1);
}

std::string NomDestinataire(uint8_t genre, uint32_t destinataire)
{
    // Zero stands for no recipient and gives an empty name; a kind other than teacher or guardian
    // is looked up as a student.
    if (destinataire == 0)
        return "";
    switch (genre) {
    case GenreDestinataire::Professeur:
        return NomCompletProfesseur(destinataire, 2);
    case GenreDestinataire::Responsable:
        return NomResponsable(destinataire) + " " + PrenomsResponsable(destinataire);
    default:
        return NomPrenomEleve(destinataire);
    }
}

// Texts compare without regard to case.
struct Cle {
    int32_t Mois;
    uint8_t Genre;
    std::string Classe, Nom;
    uint32_t Destinataire;
    std::string Libelle;
    double Date;
    uint8_t Niveau;
    // The order of the fields is the order of the tree. The name sorts recipients and the number
    // after it keeps namesakes apart; label and date only order one recipient's messages. The
    // tuple holds references, so it must not outlive its Cle.
    auto Tuple() const { return std::tie(Mois, Genre, Classe, Nom, Destinataire, Libelle, Date, Niveau); }
};

Cle CleDe(const TLigneSMSEnvoye& l)
{
    return {Mois(l.Date), l.GenreDestinataire, MajusculesLocales(l.Classe), MajusculesLocales(l.NomDestinataire),
            l.Destinataire, MajusculesLocales(l.LibelleType), l.Date, l.Niveau};
}

// `p` is the first row of the group. Only what the whole group shares is copied: the month at
// level 1, the class and kind from level 2, the recipient at level 3.
TLigneSMSEnvoye Total(uint8_t niveau, const TLigneSMSEnvoye& p, int32_t nombre, double somme)
{
    TLigneSMSEnvoye t;
    t.Niveau = niveau;
    t.Date = PremierDuMois(p.Date);
    if (niveau >= 2) {
        t.Classe = p.Classe;
        t.GenreDestinataire = p.GenreDestinataire;
    }
    if (niveau == 3) {
        t.NomDestinataire = p.NomDestinataire;
        t.Destinataire = p.Destinataire;
    }
    t.Cout = somme;
    t.Nombre = nombre;
    return t;
}

} // namespace
} // namespace infos_sms_envoyes
namespace ise = infos_sms_envoyes;

TInfosAffichageSMSEnvoyes::TInfosAffichageSMSEnvoyes() : DateDebut(PremiereDate()), DateFin(DerniereDate()) {}

void TInfosAffichageSMSEnvoyes::Construire(double debut, double fin)
{
    DateDebut = debut;
    DateFin = fin;
    CoutTotal = 0;
    FLignes.clear();
    // The last day to its end, the next one's midnight left out.
    const double de = std::floor(debut), jusqua = std::floor(fin) + 1;
    std::vector<TLigneSMSEnvoye> sms;
    ParcourirSMS(0, [&](void*) {
        const TSMS* s = SMSCourant();
        double date = 0;
        // Copying the bytes reads the date without needing the record's field to be aligned as a
        // double.
        std::memcpy(&date, &s->DateEnvoi, sizeof date);
        if (date < de || date >= jusqua)
            return 0;
        TLigneSMSEnvoye l;
        l.Date = date;
        l.GenreDestinataire = s->GenreDestinataire;
        l.Destinataire = s->Destinataire;
        l.NumeroSMS = XiNumeroCourant(SMSCourant());
        // Only students get a class, and the nameless class counts as none. Other recipients keep
        // an empty one, so level 2 groups them by kind alone.
        if (l.GenreDestinataire == GenreDestinataire::Eleve && l.Destinataire != 0)
            if (const uint32_t classe = ClasseDeEleve(l.Destinataire); classe != 0 && classe != ClasseSansNom())
                l.Classe = NomClasse(classe);
        l.NomDestinataire = ise::NomDestinataire(l.GenreDestinataire, l.Destinataire);
        // This call and those for the text and telephone take no message as argument: they must be
        // made here, while the walk stands on this one.
        l.Etat = EtatSMSEnTexte();
        l.LibelleType = s->SMSType != 0 ? LibelleSMSType(s->SMSType) : TexteSMSCourant();
        l.Telephone = TelephoneSMS();
        l.Cout = s->Cout;
        sms.push_back(std::move(l));
        return 0;
    }, nullptr);
    // One sort of the hierarchy's keys, then one walk that puts each total before its rows.
    std::vector<ise::Cle> cles;
    // Keys are made once per message, so the upper-casing is not repeated at each comparison, and
    // the sort moves indices instead of whole rows.
    cles.reserve(sms.size());
    for (const TLigneSMSEnvoye& l : sms)
        cles.push_back(ise::CleDe(l));
    std::vector<uint32_t> ordre(sms.size());
    std::iota(ordre.begin(), ordre.end(), 0u);
    std::stable_sort(ordre.begin(), ordre.end(), [&](uint32_t a, uint32_t b) { return cles[a].Tuple() < cles[b].Tuple(); });
    // The first level whose group starts at each row (4: none), then each group's count and sum.
    std::vector<uint8_t> premierNiveau(ordre.size(), 1);
    for (size_t i = 1; i < ordre.size(); ++i) {
        const TLigneSMSEnvoye& r = sms[ordre[i]];
        const TLigneSMSEnvoye& p = sms[ordre[i - 1]];
        // Tested from the top level down, because a new month also starts a new class group and a
        // new recipient, even when those are the same as in the row before.
        premierNiveau[i] = cles[ordre[i]].Mois != cles[ordre[i - 1]].Mois                        ? 1
                           : r.GenreDestinataire != p.GenreDestinataire || r.Classe != p.Classe ? 2
                           : r.Destinataire != p.Destinataire                                   ? 3
                                                                                                : 4;
    }
    // Indexed by level, entry 0 unused. Take two messages to one student, then one to a classmate
    // in the same month: the first levels are 1, 4, 3, the groups count 3 at level 1, 3 at level
    // 2, then 2 and 1 at level 3. FLignes gets 3 messages and 4 totals, 7 rows.
    std::vector<std::pair<int32_t, double>> groupes[4];
    for (size_t i = 0; i < ordre.size(); ++i)
        for (uint8_t n = 1; n <= 3; ++n) {
            if (premierNiveau[i] <= n)
                groupes[n].emplace_back(0, 0.0);
            ++groupes[n].back().first;
            groupes[n].back().second += sms[ordre[i]].Cout;
        }
    FLignes.reserve(sms.size() + groupes[1].size() + groupes[2].size() + groupes[3].size());
    size_t courant[4] = {0, 0, 0, 0};
    for (size_t i = 0; i < ordre.size(); ++i) {
        TLigneSMSEnvoye& r = sms[ordre[i]];
        // Groups are met in the order they were counted, so one cursor per level finds the right
        // one.
        for (uint8_t n = premierNiveau[i]; n <= 3; ++n) {
            const auto& [nombre, somme] = groupes[n][courant[n]++];
            FLignes.push_back(ise::Total(n, r, nombre, somme));
        }
        CoutTotal += r.Cout;
        // The move comes last, after the totals and the cost have read the row. The comparison
        // with the previous row needed its own loop above, since here that row has already been
        // emptied.
        FLignes.push_back(std::move(r));
    }
    // Sets the sort keys on the new rows, which Montrer needs before it sets visibility and sorts
    // again.
    FixerColonneTri(ColonneTri);
    Montrer();
}

void TInfosAffichageSMSEnvoyes::FixerColonneTri(uint8_t colonne)
{
    // Just one of the two keys is filled, according to the column; the other stays equal on all
    // rows and has no effect. An unknown column leaves both blank, and the rows then fall back on
    // the date.
    ColonneTri = colonne;
    namespace C = ColonneSMSEnvoye;
    for (TLigneSMSEnvoye& l : FLignes) {
        l.CleTriEntier = 0;
        l.CleTriTexte.clear();
        if (l.EstTotal())
            continue;
        switch (colonne) {
        case C::Date:
            // Negative values are brought to zero first, as converting them from floating point to
            // an unsigned integer is undefined.
            l.CleTriEntier = uint32_t(std::max(0.0, std::floor(l.Date)));
            break;
        case C::Classe:
            l.CleTriTexte = MajusculesLocales(l.Classe);
            break;
        case C::NomDest:
            l.CleTriTexte = MajusculesLocales(l.NomDestinataire);
            break;
        case C::SMSType:
            l.CleTriTexte = MajusculesLocales(l.LibelleType);
            break;
        case C::TelDest:
            l.CleTriTexte = MajusculesLocales(l.Telephone);
            break;
        case C::Etat:
            l.CleTriTexte = MajusculesLocales(l.Etat);
            break;
        case C::Nombre:
            l.CleTriEntier = uint32_t(std::max(0, l.Nombre));
            break;
        case C::Cout:
            // Compared in whole thousandths: 0.125 gives 125, and costs that differ by less may
            // tie and go on to the date.
            l.CleTriEntier = uint32_t(std::max(0.0, std::trunc(l.Cout * 1000)));
            break;
        default:
            break;
        }
    }
    Trier();
}

void TInfosAffichageSMSEnvoyes::Trier()
{
    FTri.resize(FLignes.size());
    std::iota(FTri.begin(), FTri.end(), 0u);
    const auto cle = [this](uint32_t i) {
        const TLigneSMSEnvoye& l = FLignes[i];
        // False sorts before true, so the visible rows come first whatever the column. The fields
        // after the sort keys settle ties.
        return std::make_tuple(!l.Affiche, l.CleTriEntier, l.CleTriTexte, l.Date, l.GenreDestinataire,
                               MajusculesLocales(l.Classe), MajusculesLocales(l.NomDestinataire),
                               MajusculesLocales(l.LibelleType));
    };
    std::vector<decltype(cle(0))> cles;
    cles.reserve(FLignes.size());
    for (uint32_t i = 0; i < FLignes.size(); ++i)
        cles.push_back(cle(i));
    std::stable_sort(FTri.begin(), FTri.end(), [&](uint32_t a, uint32_t b) { return cles[a] < cles[b]; });
    // Same rule as FTri, visible rows first, but each part keeps the tree order of FLignes.
    FGroupe.clear();
    for (uint32_t i = 0; i < FLignes.size(); ++i)
        if (FLignes[i].Affiche)
            FGroupe.push_back(i);
    for (uint32_t i = 0; i < FLignes.size(); ++i)
        if (!FLignes[i].Affiche)
            FGroupe.push_back(i);
}

void TInfosAffichageSMSEnvoyes::Montrer()
{
    for (TLigneSMSEnvoye& l : FLignes) {
        // Level 0 shows the messages alone, without totals. Level 2, for instance, shows months
        // and classes, with the months open and the classes closed. Whatever Basculer had opened
        // or closed by hand is lost.
        l.Affiche = Niveau != 0 ? l.Niveau <= Niveau : l.Niveau == 4;
        l.Deploye = l.Niveau < Niveau;
    }
    Trier();
}

void TInfosAffichageSMSEnvoyes::FixerNiveau(uint8_t niveau)
{
    // Values above 4 are taken as 4, the fully open tree.
    Niveau = std::min<uint8_t>(niveau, 4);
    Montrer();
}

uint32_t TInfosAffichageSMSEnvoyes::NombreLignesAffichees() const
{
    return uint32_t(std::count_if(FLignes.begin(), FLignes.end(), [](const TLigneSMSEnvoye& l) { return l.Affiche; }));
}

const TLigneSMSEnvoye* TInfosAffichageSMSEnvoyes::Ligne(uint32_t position) const
{
    const std::vector<uint32_t>& ordre = Niveau != 0 ? FGroupe : FTri;
    // Hidden rows can be reached too, at positions beyond NombreLignesAffichees; only a position
    // outside the whole list gives null. The pointer lasts until the next Construire.
    return position >= 1 && position <= ordre.size() ? &FLignes[ordre[position - 1]] : nullptr;
}

std::string TInfosAffichageSMSEnvoyes::TexteDate(const TLigneSMSEnvoye& l) const
{
    if (!l.EstTotal())
        return DateToStr(l.Date) + " - " + TimeToStr(l.Date);
    uint16_t a = 0, m = 0, j = 0;
    DecodeDate(l.Date, a, m, j);
    // The clamp keeps the index between 0 and 11 whatever month comes back.
    const std::string mois = FormatSettings().LongMonthNames[size_t(std::clamp<int>(m, 1, 12) - 1)];
    if (l.Niveau == 1)
        return TraduireCleFormat("WinAffSMSEnvoyesCumulMois", {mois, std::to_string(a)});
    return mois + " " + std::to_string(a);
}

void TInfosAffichageSMSEnvoyes::Basculer(uint32_t position)
{
    const std::vector<uint32_t>& ordre = Niveau != 0 ? FGroupe : FTri;
    if (position < 1 || position > ordre.size())
        return;
    const uint32_t i = ordre[position - 1];
    TLigneSMSEnvoye& t = FLignes[i];
    if (!t.EstTotal())
        return;
    const bool etaitDeploye = t.Deploye;
    t.Deploye = !t.Deploye;
    // The rows under a total are those that follow it, up to the next one of its own level or
    // higher. Opening shows only the direct children, closed: a month shows its classes, while
    // recipients and messages stay hidden. Closing hides everything below.
    for (uint32_t k = i + 1; k < FLignes.size() && FLignes[k].Niveau > t.Niveau; ++k) {
        TLigneSMSEnvoye& l = FLignes[k];
        l.Affiche = !etaitDeploye && l.Niveau == t.Niveau + 1;
        l.Deploye = false;
    }
    Trier();
}

bool TInfosAffichageSMSEnvoyes::SupprimerSelection()
{
    if (Selection.empty())
        return false;
    // A refusal keeps the selection, so the user can try again.
    if (AfficherMessage(true,
                        TraduireCle(Selection.size() == 1 ? "WinAffSMSEnvoyesConfirmeSuppressionSing"
                                                          : "WinAffSMSEnvoyesConfirmeSuppression"),
                        "", true, 0, BoutonsMessage::Oui | BoutonsMessage::Non,
                        ise::GenreConfirmation) != ResultatMessage::Oui)
        return false;
    bool supprime = false;
    // Unlike ||, |= makes the call for each number even after a success; the result is true as
    // soon as one message was deleted. FLignes is not updated, so the rows and totals stay as they
    // were until Construire runs again.
    for (uint32_t n : Selection)
        supprime |= SupprimerSMS(n);
    Selection.clear();
    return supprime;
}
