#include "framework/base/Traces.h"

#include <sys/time.h>

#include <cmath>
#include <cstdio>
#include <ctime>

#include "platform/Streams.h"

namespace {

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
int64_t JoursDepuisEpoque(int64_t a, unsigned m, unsigned j)
{
    a -= m <= 2;
    const int64_t ere = (a >= 0 ? a : a - 399) / 400;
    const unsigned annee = static_cast<unsigned>(a - ere * 400);
    const unsigned jourAnnee = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + j - 1;
    const unsigned jourEre = annee * 365 + annee / 4 - annee / 100 + jourAnnee;
    return ere * 146097 + static_cast<int64_t>(jourEre) - 719468;
}

void DateDepuisJours(int64_t z, int64_t& a, unsigned& m, unsigned& j)
{
    z += 719468;
    const int64_t ere = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned jourEre = static_cast<unsigned>(z - ere * 146097);
    const unsigned annee = (jourEre - jourEre / 1460 + jourEre / 36524 - jourEre / 146096) / 365;
    const unsigned jourAnnee = jourEre - (365 * annee + annee / 4 - annee / 100);
    const unsigned mp = (5 * jourAnnee + 2) / 153;
    j = jourAnnee - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    a = static_cast<int64_t>(annee) + ere * 400 + (m <= 2);
}

// Days between 1899-12-30 and 1970-01-01.
constexpr int64_t DecalageEpoque = 25569;

double MaintenantLocal()
{
    timeval tv{};
    gettimeofday(&tv, nullptr);
    std::time_t secondes = tv.tv_sec;
    std::tm local{};
    localtime_r(&secondes, &local);
    int64_t jours = JoursDepuisEpoque(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                                      static_cast<unsigned>(local.tm_mday)) + DecalageEpoque;
    double fraction = (local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + tv.tv_usec / 1e6) / 86400.0;
    return static_cast<double>(jours) + fraction;
}

// "dd/mm/yy hh:nn:ss" of a date and time.
std::string TexteHorodatage(double dateHeure)
{
    double jours = std::floor(dateHeure);
    int64_t secondes = static_cast<int64_t>(std::floor((dateHeure - jours) * 86400.0 + 1e-4));
    if (secondes >= 86400)
        secondes = 86399;
    int64_t a = 0;
    unsigned m = 0, j = 0;
    DateDepuisJours(static_cast<int64_t>(jours) - DecalageEpoque, a, m, j);
    char tampon[32];
    std::snprintf(tampon, sizeof tampon, "%02u/%02u/%02d %02d:%02d:%02d", j, m, static_cast<int>(((a % 100) + 100) % 100),
                  static_cast<int>(secondes / 3600), static_cast<int>(secondes / 60 % 60), static_cast<int>(secondes % 60));
    return tampon;
}

TCustomTraceur* TraceurDefaut = nullptr;

} // namespace

TCustomTraceur::TCustomTraceur(const std::string& nomFichier) : Horloge(MaintenantLocal)
{
    if (nomFichier.empty())
        FFlux = std::make_unique<TMemoryStream>();
    else
        FFlux = std::make_unique<TFileStream>(nomFichier, TFileStream::TMode::fmCreate);
}

TCustomTraceur::~TCustomTraceur() = default;

std::string TCustomTraceur::OuvrirBloc(const std::string& /*genre*/, const std::string& nom)
{
    return EcrireLigne(nom);
}

std::string TCustomTraceur::EcrireLigne(const std::string& texte)
{
    if (!Actif || texte.empty())
        return std::string();
    ++FCompteur;
    std::string ligne;
    if (AvecCompteur) {
        char tampon[32];
        std::snprintf(tampon, sizeof tampon, "[ %5d ] ", FCompteur);
        ligne += tampon;
    }
    if (AvecHeure) {
        ligne += TexteHorodatage(Horloge ? Horloge() : MaintenantLocal());
        ligne += " | ";
    }
    if (FNiveau > 0 && Indentation > 0)
        ligne.append(static_cast<size_t>(FNiveau) * static_cast<size_t>(Indentation), ' ');
    ligne += texte;
    ligne += "\r\n";
    FFlux->Seek(0, TSeekOrigin::soEnd);
    FFlux->WriteBuffer(ligne.data(), static_cast<int32_t>(ligne.size()));
    if (SurLigne)
        SurLigne(*this, ligne);
    return ligne;
}

std::string TCustomTraceur::EcrireLigneFormatee(std::string_view format, std::initializer_list<FormatArg> arguments)
{
    return EcrireLigne(Format(format, arguments));
}

std::string TCustomTraceur::FermerBloc(const std::string& /*genre*/)
{
    return std::string();
}

std::string TCustomTraceur::EcrireValeur(const std::string& nom, const std::string& valeur)
{
    return EcrireLigne(nom + " = " + valeur);
}

std::string TCustomTraceur::Contenu()
{
    if (auto* fichier = dynamic_cast<TFileStream*>(FFlux.get()))
        fichier->Vider();
    int64_t position = FFlux->Position();
    std::string texte(static_cast<size_t>(FFlux->Size()), '\0');
    FFlux->SetPosition(0);
    FFlux->ReadBuffer(texte.data(), static_cast<int32_t>(texte.size()));
    FFlux->SetPosition(position);
    return texte;
}

std::string TTraceurTexte::FermerBloc(const std::string& /*genre*/)
{
    return std::string();
}

TCustomTraceur& TTraceurParDefaut::Traceur()
{
    if (TraceurDefaut == nullptr) {
        TraceurDefaut = new TCustomTraceur();
        InscrireClasseFinalisable(&TTraceurParDefaut::Finaliser);
    }
    return *TraceurDefaut;
}

void TTraceurParDefaut::Finaliser()
{
    TCustomTraceur* traceur = TraceurDefaut;
    TraceurDefaut = nullptr;
    delete traceur;
}

std::string TexteEnsemble(uint32_t ensemble, int32_t nombre, const std::function<std::string(int32_t)>& nom)
{
    auto present = [&](int32_t i) { return i < nombre && ((ensemble >> i) & 1u) != 0; };
    std::string texte = "[";
    bool premier = true;
    for (int32_t i = 0; i < nombre;) {
        if (!present(i)) {
            ++i;
            continue;
        }
        int32_t fin = i;
        while (present(fin + 1))
            ++fin;
        if (!premier)
            texte += ",";
        premier = false;
        texte += nom(i);
        if (fin > i)
            texte += ".." + nom(fin);
        i = fin + 1;
    }
    return texte + "]";
}

TCustomTraceur& TraceurOuDefaut(TCustomTraceur* traceur)
{
    return traceur != nullptr ? *traceur : TTraceurParDefaut::Traceur();
}

std::string TracerBlocClasse(TObject& objet, bool actif, uint8_t detail, TCustomTraceur* traceur,
                             const std::function<std::string(TCustomTraceur&)>& proprietes,
                             const std::function<std::string(uint8_t, TCustomTraceur&)>& elements)
{
    if (!actif)
        return std::string();
    TCustomTraceur& t = TraceurOuDefaut(traceur);
    std::string texte = t.OuvrirBloc("classe", objet.ClassName());
    {
        TNiveauTrace niveau(t);
        texte += proprietes(t);
        texte += elements(detail, t);
    }
    texte += t.FermerBloc("classe");
    return texte;
}

std::string TCustomTracable::TracerProprietes(TCustomTraceur* /*traceur*/)
{
    return std::string();
}

std::string TCustomTracable::TracerElements(uint8_t /*detail*/, TCustomTraceur* /*traceur*/)
{
    return std::string();
}

std::string TCustomTracable::Tracer(uint8_t detail, TCustomTraceur* traceur)
{
    return TracerBlocClasse(
        *this, Actif, detail, traceur, [this](TCustomTraceur& t) { return TracerProprietes(&t); },
        [this](uint8_t d, TCustomTraceur& t) { return TracerElements(d, &t); });
}

std::string TCustomTracable::TexteDeTrace()
{
    return std::string();
}

std::string TCustomTracable::TracerInstance(TObject* objet, uint8_t detail, TCustomTraceur* traceur)
{
    ITracable* tracable = InterrogerObjet<ITracable>(objet);
    return tracable != nullptr ? tracable->Tracer(detail, traceur) : std::string();
}

void* TCustomTracable::ObtenirInterface(const TGUID& iid)
{
    if (iid == ITracable::IID)
        return static_cast<ITracable*>(this);
    return TObjetInterfacable::ObtenirInterface(iid);
}

std::string TTracableParDelegue::TracerProprietes(TCustomTraceur* /*traceur*/)
{
    return std::string();
}

std::string TTracableParDelegue::TracerElements(uint8_t /*detail*/, TCustomTraceur* /*traceur*/)
{
    return std::string();
}

std::string TTracableParDelegue::Tracer(uint8_t detail, TCustomTraceur* traceur)
{
    auto* objet = dynamic_cast<TObject*>(this);
    if (objet == nullptr)
        return std::string();
    return TracerBlocClasse(
        *objet, TracageActif(), detail, traceur, [this](TCustomTraceur& t) { return TracerProprietes(&t); },
        [this](uint8_t d, TCustomTraceur& t) { return TracerElements(d, &t); });
}

std::string TTracableParDelegue::TexteDeTrace()
{
    return TracageActif() ? Tracer(0, nullptr) : std::string();
}

_TDELEGUE_TRACABLE_& TTracableParDelegue::DelegueTracable()
{
    if (FDelegueTracable == nullptr)
        FDelegueTracable = std::make_unique<_TDELEGUE_TRACABLE_>(*this);
    return *FDelegueTracable;
}
