#include "meetings/ResoluteurRencontres.h"

#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "meetings/ContraintesRencontres.h"
#include "meetings/OccupationRencontres.h"
#include "meetings/WinCalculRencontres.h"
#include "meetings/WinDisponibiliteRencontre.h"
#include "meetings/WinRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "model/records/Professeurs.h"
#include "model/records/Responsables.h"
#include "placement/model/LignesValeurs.h"
#include "placement/model/ValeursPlaces.h"

#include <algorithm>
#include <vector>

namespace resoluteur_rencontres {
namespace {

namespace GE = GenreElementRencontre;
namespace GO = GenreOccupation;

TOccupationRencontres& Occupation(uint32_t session)
{
    TOccupationRencontres& o = CalculateurRencontres().Jeu().Occupation();
    o.Preparer(session);
    return o;
}

bool Evaluer(uint32_t rencontre)
{
    return AccesRencontre::AvecNumero(rencontre, [] {
        EvaluerRencontreCourante(ModeEvaluationRencontre::Normal, false, false, TypeDiagnostics{});
        return true;
    });
}

// The meeting's own placing through the calculator's one road, the current record kept.
void Placer(uint32_t rencontre, uint8_t etat, int32_t place)
{
    AccesRencontre::AvecNumero(rencontre, [&] { return PlacerRencontreCourante(etat, place, false); });
}

// The session's window blocked in the maps of the owners given (the session's own always), minute by minute.
std::vector<bool> Bloquees(uint32_t session, const std::vector<std::pair<uint8_t, uint32_t>>& proprietaires)
{
    const int32_t debut = DebutDeSession(session), duree = DureeSession(session);
    std::vector<bool> bloquees(size_t(std::max(duree, 0)), false);
    std::vector<TCarteMinutes> cartes{CarteDe(session, GE::Session, session)};
    for (const auto& [genre, element] : proprietaires)
        cartes.push_back(CarteDe(session, genre, element));
    for (int32_t i = 0; i < duree; ++i) {
        const int32_t m = debut + i;
        if (m >= 1440)
            break;
        for (const TCarteMinutes& c : cartes)
            if (MinuteIndisponible(c, m))
                bloquees[size_t(i)] = true;
    }
    return bloquees;
}

void AjouterLiees(const TOccupationRencontres& o, uint32_t rencontre, std::vector<uint32_t>& liees)
{
    const std::span<const uint32_t> duProfesseur = o.RencontresDe(GO::Professeur, o.Rencontre(rencontre).Professeur);
    liees.insert(liees.end(), duProfesseur.begin(), duProfesseur.end());
    for (uint32_t g : o.ResponsablesDe(rencontre)) {
        const std::span<const uint32_t> duResponsable = o.RencontresDe(GO::Responsable, g);
        liees.insert(liees.end(), duResponsable.begin(), duResponsable.end());
    }
    std::sort(liees.begin(), liees.end());
    liees.erase(std::unique(liees.begin(), liees.end()), liees.end());
}

class TPlacementRencontre : public TPlacement {
public:
    void Lire(uint32_t rencontre) override
    {
        const TRencontre r = LireRencontre(rencontre);
        Element = rencontre;
        Position = uint32_t(r.Place);
        Etat = r.Etat;
        Duree = uint32_t(std::max(r.Duree, 0));
    }
    void Appliquer() override { Placer(Element, Etat, int32_t(std::min<uint32_t>(Position, PlaceRencontreAucune))); }
    void Retirer(uint32_t rencontre) override
    {
        if (AccesRencontre::Chercher(rencontre) && EtatPlace(EtatDeRencontre(rencontre)))
            Placer(rencontre, EtatRencontre::NonPlacee, PlaceRencontreAucune);
    }
    bool ChercherMeilleurePosition() override
    {
        Evaluer(Element);
        const int32_t meilleure = LireRencontre(Element).MeilleurePlace;
        Position = uint32_t(std::max(meilleure, 0));
        return meilleure >= 0 && meilleure < PlaceRencontreAucune;
    }
    bool PositionAutorisee(bool valeursAJour) override
    {
        if (!valeursAJour)
            Evaluer(Element);
        return Position < uint32_t(PlaceRencontreAucune) &&
            CalculateurRencontres().Valeurs().Valeur(1, Position) != Interdit;
    }
    // The placed meetings of the teacher and guardians over [Position, Position + Duree); false on a locked one.
    bool Conflits(TListeCardinaux& conflits) override
    {
        ReinitialiserListeCardinaux(conflits);
        const TRencontre r = LireRencontre(Element);
        const TOccupationRencontres& o = Occupation(r.PointeurSessionRencontre);
        if (!o.Connue(Element) || Position >= uint32_t(PlaceRencontreAucune))
            return true;
        const int32_t debut = int32_t(Position), fin = debut + int32_t(Duree);
        FChevauchantes.clear();
        o.Chevauchantes(GO::Professeur, o.Rencontre(Element).Professeur, debut, fin, Element, FChevauchantes);
        for (uint32_t g : o.ResponsablesDe(Element))
            o.Chevauchantes(GO::Responsable, g, debut, fin, Element, FChevauchantes);
        std::sort(FChevauchantes.begin(), FChevauchantes.end());
        FChevauchantes.erase(std::unique(FChevauchantes.begin(), FChevauchantes.end()), FChevauchantes.end());
        for (uint32_t n : FChevauchantes) {
            AjouterEnFinDeListe(n, conflits);
            const uint8_t etat = o.Rencontre(n).Etat;
            if (etat == EtatRencontre::Verrouillee || etat == EtatRencontre::Figee)
                return false;
        }
        return true;
    }

private:
    std::vector<uint32_t> FChevauchantes;
};

class TSolutionRencontre : public TSolution {
public:
    using TSolution::TSolution;
    ~TSolutionRencontre() override { LibererListeCardinaux(FEssais); }

protected:
    std::unique_ptr<TPlacement> CreerPlacement() override { return std::make_unique<TPlacementRencontre>(); }
    bool DejaEssayee(const TPlacement& p) const override
    {
        uint32_t position = 0;
        return ChercherDansListeTriee(p.Position, FEssais, position);
    }
    void NoterEssai(const TPlacement& p) override { AjouterDansListeTrieeSansDoublon(p.Position, FEssais); }
    void OublierEssais() override
    {
        if (FEssais.Elements != nullptr)
            ReinitialiserListeCardinaux(FEssais);
    }
    std::unique_ptr<TSolution> CreerNoeud(uint32_t debut, uint32_t fin, int32_t profondeur, int32_t budget) override
    {
        return std::make_unique<TSolutionRencontre>(debut, fin, profondeur, budget);
    }

private:
    TListeCardinaux FEssais{};
};

} // namespace
} // namespace resoluteur_rencontres

using namespace resoluteur_rencontres;

// ---- Reasons ---------------------------------------------------------------------------------------------------

std::string TRaisonEchecRencontreToutEssaye::Libelle() const
{
    return TraduireCle("WinRaisonEchecRencontreAucuneSolution");
}

std::string TRaisonEchecRencontreParSaturation::Libelle() const
{
    std::string texte = "Pas assez de places disponibles pour ";
    if (GenreRessource == 0)
        texte += "le professeur " + (Ressource != 0 ? NomProfesseur(Ressource) : std::string());
    else if (GenreRessource == 1)
        texte += "le responsable " + (Ressource != 0 ? NomResponsable(Ressource) : std::string());
    else
        texte += "une ressource";
    if (Indice)
        texte += " (diminuer la durée inter-rencontres?)";
    return texte;
}

uint32_t TRaisonEchecRencontreParSaturation::CodeRaison() const
{
    return RaisonEchecRencontre::Saturation + 256u * GenreRessource + 65536u * (Indice ? 1u : 0u);
}

std::string TRaisonEchecRencontreParIndispoCroisee::Libelle() const
{
    return "Pas assez de disponibilités communes entre session, professeur et responsable";
}

std::unique_ptr<TRaisonEchec> CreerRaisonEchecRencontre(uint32_t code)
{
    switch (code & 0xFF) {
    case RaisonEchecRencontre::ToutEssaye:
        return std::make_unique<TRaisonEchecRencontreToutEssaye>();
    case RaisonEchecRencontre::Saturation:
        return std::make_unique<TRaisonEchecRencontreParSaturation>(uint8_t((code >> 8) & 0xFF), 0,
                                                                    ((code >> 16) & 0xFF) != 0);
    case RaisonEchecRencontre::IndispoCroisee:
        return std::make_unique<TRaisonEchecRencontreParIndispoCroisee>();
    default:
        return nullptr;
    }
}

// ---- Analysers -------------------------------------------------------------------------------------------------

int64_t MinutesIndisponiblesDansSession(uint32_t session, uint8_t genreRessource, uint32_t ressource)
{
    std::vector<std::pair<uint8_t, uint32_t>> proprietaires;
    if (genreRessource == 0)
        proprietaires.emplace_back(GE::Professeur, ressource);
    else if (genreRessource == 1)
        proprietaires.emplace_back(GE::Responsable, ressource);
    const std::vector<bool> bloquees = Bloquees(session, proprietaires);
    return std::count(bloquees.begin(), bloquees.end(), true);
}

bool TAnalyseurEchecRencontreParSaturation::Analyser(uint32_t rencontre)
{
    TAnalyseurEchec::Analyser(rencontre);
    if (!AccesRencontre::Chercher(rencontre))
        return false;
    const uint32_t session = LireRencontre(rencontre).PointeurSessionRencontre;
    const TOccupationRencontres& o = Occupation(session);
    if (!o.Connue(rencontre))
        return false;
    // Counted in the session's window only, signed: a block before the session or more blocked minutes than the
    // session has never make a false saturation.
    const int64_t l = DureeSession(session);
    auto tester = [&](uint8_t genre, uint32_t ressource, int64_t ecart) {
        const int64_t libres = std::max<int64_t>(0, l - MinutesIndisponiblesDansSession(session, genre, ressource));
        int64_t nombre = 0, total = 0;
        for (uint32_t n : o.RencontresDe(genre == 0 ? GO::Professeur : GO::Responsable, ressource)) {
            const TRencontreOccupee& r = o.Rencontre(n);
            if (!RencontreNonRetenue(n) && (n == rencontre || EtatPlace(r.Etat))) {
                ++nombre;
                total += r.Duree;
            }
        }
        if (total > libres)
            Ajouter(std::make_unique<TRaisonEchecRencontreParSaturation>(genre, ressource, false));
        else if (nombre != 0 && libres - l / 60 < total + (nombre - 1) * ecart)
            Ajouter(std::make_unique<TRaisonEchecRencontreParSaturation>(genre, ressource, true));
    };
    tester(0, o.Rencontre(rencontre).Professeur, DureeInterRencontresProfesseursSession(session));
    for (uint32_t g : o.ResponsablesDe(rencontre))
        tester(1, g, DureeInterRencontresResponsablesSession(session));
    return NombreRaisons() > 0;
}

bool TAnalyseurEchecRencontreParIndispoCroisee::Analyser(uint32_t rencontre)
{
    TAnalyseurEchec::Analyser(rencontre);
    if (!AccesRencontre::Chercher(rencontre))
        return false;
    const TRencontre r = LireRencontre(rencontre);
    const uint32_t session = r.PointeurSessionRencontre;
    std::vector<std::pair<uint8_t, uint32_t>> proprietaires{{GE::Professeur, r.PointeurProfesseur}};
    for (uint32_t g : ResponsablesDeRencontre(rencontre))
        proprietaires.emplace_back(GE::Responsable, g);
    proprietaires.emplace_back(GE::Rencontre, rencontre);
    const std::vector<bool> bloquees = Bloquees(session, proprietaires);
    // A free stretch never spans an hour's boundary: the run starts again at each hour.
    const int32_t debut = DebutDeSession(session);
    int32_t suite = 0;
    for (size_t i = 0; i < bloquees.size(); ++i) {
        if ((debut + int32_t(i)) % 60 == 0)
            suite = 0;
        suite = bloquees[i] ? 0 : suite + 1;
        if (suite >= r.Duree)
            return false;
    }
    Ajouter(std::make_unique<TRaisonEchecRencontreParIndispoCroisee>());
    return true;
}

// ---- The solver --------------------------------------------------------------------------------------------------

TResoluteurRencontres::TResoluteurRencontres()
{
    std::vector<std::unique_ptr<TAnalyseurEchec>> analyseurs;
    analyseurs.push_back(std::make_unique<TAnalyseurEchecRencontreParSaturation>());
    analyseurs.push_back(std::make_unique<TAnalyseurEchecRencontreParIndispoCroisee>());
    Analyseur = std::make_unique<TAnalyseurEchecComposite>(std::move(analyseurs));
}

void TResoluteurRencontres::Enregistrer(uint32_t rencontre, const TRaisonEchec* raison)
{
    AccesRencontre::AvecNumero(rencontre, [&] {
        PlacerRencontreCourante(EtatRencontre::Echec, PlaceRencontreAucune, false);
        TRencontre* r = AccesRencontre::Courant();
        r->CodeEchec = raison != nullptr ? raison->CodeRaison() : 0;
        return XiModifier(r);
    });
}

void TResoluteurRencontres::PourChaqueLie(uint32_t rencontre, const std::function<void(uint32_t)>& routine)
{
    const TOccupationRencontres& o = Occupation(LireRencontre(rencontre).PointeurSessionRencontre);
    std::vector<uint32_t> liees{rencontre};
    if (o.Connue(rencontre))
        AjouterLiees(o, rencontre, liees);
    for (uint32_t n : liees)
        routine(n);
}

void TResoluteurRencontres::Collecter(TListeCardinaux& liste)
{
    for (uint32_t n : Occupation(SessionRencontreCourante()).Rencontres()) {
        const TRencontre r = LireRencontre(n);
        if (r.Extraite != 0 && r.Etat == EtatRencontre::Echec)
            AjouterDansListeTrieeSansDoublon(n, liste);
    }
}

std::unique_ptr<TRaisonEchec> TResoluteurRencontres::CreerRaisonToutEssaye()
{
    return std::make_unique<TRaisonEchecRencontreToutEssaye>();
}

std::unique_ptr<TSolution> TResoluteurRencontres::CreerRacine(uint32_t rencontre, int32_t profondeur,
                                                             int32_t maxConflits)
{
    const uint32_t session = LireRencontre(rencontre).PointeurSessionRencontre;
    const int32_t debut = DebutDeSession(session), duree = DureeSession(session);
    return std::make_unique<TSolutionRencontre>(uint32_t(debut), uint32_t(std::max(debut + duree - 1, debut)),
                                                profondeur, maxConflits);
}
