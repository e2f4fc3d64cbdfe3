#include "framework/base/Traces.h"


#include <cstdio>
#include <fstream>

#include "framework/base/DateUtils.h"
#include "framework/base/Streams.h"
#include "platform/DossiersUtilisateur.h"

namespace {

// "dd/mm/yy hh:nn:ss" of a date and time, whatever the user's separators.
std::string TexteHorodatage(double dateHeure)
{
    return FormatDateTime("dd'/'mm'/'yy hh':'nn':'ss", dateHeure);
}

TCustomTraceur* TraceurDefaut = nullptr;

} // namespace

TCustomTraceur::TCustomTraceur(const std::string& nomFichier) : Horloge(Now)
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
        ligne += TexteHorodatage(Horloge ? Horloge() : Now());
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

std::filesystem::path FichierTraceProgramme()
{
    const std::filesystem::path dossier = DossierDonneesUtilisateur();
    return dossier.empty() ? dossier : dossier / "traces.txt";
}

void TracerDansLeFichierDuProgramme(const std::string& ligne)
{
    const std::filesystem::path fichier = FichierTraceProgramme();
    if (fichier.empty())
        return;
    std::error_code erreur;
    const uintmax_t taille = std::filesystem::file_size(fichier, erreur);
    const bool plein = !erreur && taille >= TailleMaxFichierTrace;
    std::ofstream flux(fichier, std::ios::binary | (plein ? std::ios::trunc : std::ios::app));
    flux << TexteHorodatage(Now()) << " | " << ligne << '\n';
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

void TracerEntree(const std::string& nom, int32_t niveau)
{
    (void)nom;
    (void)niveau;
}

void TracerSortie(const std::string& nom, int32_t niveau)
{
    (void)nom;
    (void)niveau;
}
