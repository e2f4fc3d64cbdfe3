#include "settings/FluxInfosBase.h"
#include "framework/base/Crochets.h"

#include <cmath>

#include "framework/containers/ArrayOfTDateTime.h"
#include "framework/containers/ArrayTemplate.h"
#include "framework/files/Codage.h"
#include "platform/PasswordHash.h"
#include "settings/Horaires.h"
#include "framework/base/Octets.h"
#include "framework/files/Registre.h"
#include "datafile/ApresChargement.h"
#include "datafile/NetBase.h"
#include "framework/base/Format.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "settings/InfosBase.h"
#include "settings/WinArchivageEtSauvegarde.h"

using namespace octets;

namespace {

constexpr size_t TailleMotDePasse = 16;
constexpr size_t TailleEntreeHoraire = 16;
constexpr size_t TailleEntreeHoraireAncienne = 24;
constexpr size_t TailleSequence = 6;
// Marks the block of password hashes that follows the logo.
constexpr uint8_t MarqueMotsDePasse[4] = {'V', 'K', 'H', 'P'};
constexpr size_t LongueurMaxHachage = 255;
// Marks the block of GEP parameters that follows them: the highest GEP service number (Int32) and the
// byte of groups to generate. Written only when one of them is set, so that other bases keep their bytes.
constexpr uint8_t MarqueParametresGEP[4] = {'V', 'K', 'G', 'P'};

// Blocks kept as stored while their subsystem is absent, so that saving gives them back.
// The relaxation block of base 0 as read, and what its owner would have written right after reading it:
// while the owner's block stays the same, the stored bytes go back unchanged.
std::vector<uint8_t> RelaxationConservee;
std::vector<uint8_t> RelaxationApresLecture;
std::vector<uint8_t> LogoConserve;

bool Anterieure(const TypeVersion& v, uint32_t majeure, uint32_t mineure = 0, uint32_t revision = 0)
{
    return VersionAnterieureA(v, majeure, mineure, revision, 0, 3);
}

void EcrireDroits(ByteWriter& w, const DroitsConsultation& d)
{
    w.Bool(d.AccesStructuresTRMD);
    w.Bool(d.AccesConseils);
    w.Bool(d.ModifImpression);
    w.Bool(d.AccesServices);
    w.Bool(d.AccesVSProfesseurs);
    w.Bool(d.AccesAbsences);
    w.Bool(d.MotifsAbsence);
    w.Bool(d.AbsencesParProfesseur);
    w.Bool(d.AccesRencontres);
    w.Zeros(3);
    w.I32(d.SemainesAvant);
    w.I32(d.SemainesApres);
    w.Bool(d.AutoriserImpression);
    w.Bool(d.DonneesPersoProfesseurs);
    w.Bool(d.DonneesPersoEleves);
    w.Bool(d.AccesCourrierSMS);
}

bool LireDroits(ByteReader& r, DroitsConsultation& d, const TypeVersion& v)
{
    size_t taille = Anterieure(v, 12) ? 20 : 24;
    if (!r.Fits(taille))
        return false;
    r.Bool(d.AccesStructuresTRMD);
    r.Bool(d.AccesConseils);
    r.Bool(d.ModifImpression);
    r.Bool(d.AccesServices);
    r.Bool(d.AccesVSProfesseurs);
    r.Bool(d.AccesAbsences);
    r.Bool(d.MotifsAbsence);
    r.Bool(d.AbsencesParProfesseur);
    r.Bool(d.AccesRencontres);
    r.Skip(3);
    r.I32(d.SemainesAvant);
    r.I32(d.SemainesApres);
    if (taille == 24) {
        r.Bool(d.AutoriserImpression);
        r.Bool(d.DonneesPersoProfesseurs);
        r.Bool(d.DonneesPersoEleves);
        if (Anterieure(v, 12, 0, 2)) {
            d.AccesCourrierSMS = false;
            r.Skip(1);
        } else {
            r.Bool(d.AccesCourrierSMS);
        }
    }
    return true;
}

template <size_t N> void EcrireBooleens(ByteWriter& w, const std::array<bool, N>& b)
{
    for (bool x : b)
        w.Bool(x);
}

template <size_t N> bool LireBooleens(ByteReader& r, std::array<bool, N>& b)
{
    if (!r.Fits(N))
        return false;
    for (bool& x : b)
        r.Bool(x);
    return true;
}

template <size_t N> bool LireEntiers(ByteReader& r, std::array<int32_t, N>& t)
{
    if (!r.Fits(4 * N))
        return false;
    for (int32_t& x : t)
        r.I32(x);
    return true;
}

} // namespace

void AjusterJoursOuvres(std::array<bool, 7>& jours, int32_t nombre)
{
    int32_t ouverts = 0;
    for (bool& j : jours)
        if (j && ++ouverts > nombre)
            j = false;
    for (bool& j : jours) {
        if (ouverts >= nombre)
            break;
        if (!j) {
            j = true;
            ++ouverts;
        }
    }
}

namespace {

double JourEntier(double date)
{
    return std::isfinite(date) ? std::trunc(date) : 0;
}

// A duration of whole minutes stored as hundredths of an hour, brought to the nearest minute.
double DureeDepuisCentiemes(int32_t centiemes)
{
    return std::round(centiemes / 2400.0 * 1440.0) / 1440.0;
}

} // namespace

std::string DecoderMotDePasseCode(std::string_view forme)
{
    return TCustomCodage::Decoder(forme);
}

CrochetsInfosBase& CrochetsFluxInfosBase()
{
    static CrochetsInfosBase crochets;
    return crochets;
}

void OublierBlocsConserves()
{
    RelaxationConservee.clear();
    RelaxationApresLecture.clear();
    LogoConserve.clear();
}

bool EcrireInfosBase(std::vector<uint8_t>& flux, int64_t reste)
{
    const CrochetsInfosBase& c = CrochetsFluxInfosBase();
    TypeInfosBase& r = InfosBase(-1);
    r.DateDebutAnnee = JourEntier(r.DateDebutAnnee);
    r.DateFinAnnee = JourEntier(r.DateFinAnnee);

    // The whole section is laid out first; the blocks are then kept while they fit.
    std::vector<uint8_t> image;
    image.reserve(16384);
    ByteWriter w(image);
    std::vector<size_t> fins;
    auto bloc = [&] { fins.push_back(image.size()); };

    // The consultation passwords are stored as hashes after the logo; their old fields stay zero.
    w.Zeros(TailleMotDePasse), bloc();
    EcrireDroits(w, r.DroitsConsultation1), bloc();
    w.Zeros(TailleMotDePasse), bloc();
    EcrireDroits(w, r.DroitsConsultation2), bloc();
    w.Bool(r.ModifImpressionSansMotDePasse), bloc();
    w.I32(r.NombreHeuresParJour), bloc();
    w.I32(r.NombrePlacesParHeure), bloc();
    w.F64(r.DureeHeure), bloc();
    w.I32(r.NombreJours), bloc();
    w.I32(r.PremierJour), bloc();
    w.I32(r.NombreSemaines), bloc();
    w.F64(r.DateDebutAnnee), bloc();
    w.F64(r.DateFinAnnee), bloc();
    EcrireBooleens(w, r.JoursOuvres), bloc();
    EcrireBooleens(w, r.MatinsFermes), bloc();
    EcrireBooleens(w, r.ApresMidisFermes), bloc();
    {
        std::array<uint8_t, TailleMiJournee> o;
        EcrireImageMiJournee(r.MiJournee, o);
        w.Bytes(o.data(), o.size()), bloc();
    }
    EcrireBooleens(w, r.JoursDemiPension), bloc();
    w.Bool(r.RecreationMatin), bloc();
    w.Bool(r.RecreationApresMidi), bloc();
    w.U8(r.PlaceRecreationMatin), bloc();
    w.U8(r.PlaceRecreationApresMidi), bloc();
    {
        std::array<uint8_t, TailleParametresSites> o;
        EcrireImageParametresSites(r.ParametresSites, o);
        w.Bytes(o.data(), o.size()), bloc();
    }
    w.I32(r.ReserveSites), bloc();
    w.Bytes(r.SemainesAnnee.Octets, 7), bloc();
    w.Bytes(r.SemainesQ1.Octets, 7), bloc();
    w.Bytes(r.SemainesQ2.Octets, 7), bloc();
    for (int32_t x : r.CouleursQuinzaines)
        w.I32(x);
    bloc();
    w.U8(r.OptionAnnee), bloc();
    for (int32_t x : r.CriteresPlacement)
        w.I32(x);
    bloc();
    w.Bytes(r.ReservePlacement.data(), r.ReservePlacement.size()), bloc();
    w.Bool(r.RegrouperAutourMiJournee), bloc();
    w.U8(r.OptionsQuinzaine), bloc();
    w.Bool(r.HeuresPleines), bloc();
    for (int32_t x : r.PoidsPedagogiques)
        w.I32(x);
    bloc();
    w.U8(r.JoursSansDemiJourneeLibre), bloc();
    w.Bool(r.EquilibrerServicesDP), bloc();
    w.Bool(r.EtalerCours), bloc();
    {
        uint32_t mot = 0;
        for (int option : {SurIndispClasses, SurIndispProfesseurs, SurIndispSalles, SurIndispCours})
            if (r.OptionsSolveur & (uint64_t(1) << option))
                mot |= uint32_t(1) << option;
        w.U32(mot), bloc();
    }
    {
        std::vector<uint8_t> relaxation;
        // The placement answers nothing while it knows no relaxation kind, and its block may not hold
        // all that was read (entries of unknown kinds, a maximum of 0 read as 1): while it answers the
        // same as after reading, the bytes read are written back as they came, never zeros over them.
        if (NumeroBase(-1) == 0) {
            if (c.RelaxationAEcrire)
                relaxation = c.RelaxationAEcrire();
            if (relaxation.empty() || (!RelaxationConservee.empty() && relaxation == RelaxationApresLecture))
                relaxation = RelaxationConservee;
        }
        relaxation.resize(TailleRelaxation, 0);
        w.Bytes(relaxation.data(), TailleRelaxation), bloc();
    }
    w.Bool(r.CompterTrousAutourDPProfesseurs), bloc();
    w.Bool(r.CompterTrousAutourDPClasses), bloc();
    w.Bool(r.ConformiteMEF), bloc();
    w.I32(r.NumeroMaxAlternanceGEP), bloc();
    w.U8(r.SourceImport), bloc();
    w.U8(r.VersionGEP), bloc();
    w.U8(r.OptionGeneral2), bloc();
    w.Bool(r.RepartiteurIndisponibilites), bloc();
    w.F64(r.TotalDGH), bloc();
    w.F64(r.TotalHSA), bloc();
    w.I32(r.EffectifClasseParDefaut), bloc();
    w.I32(r.EffectifReduitParDefaut), bloc();
    w.Bool(r.GestionEleves), bloc();
    w.U8(r.RegroupementEleves), bloc();
    w.Zeros(2), bloc();
    w.I32(r.FiltreListeEleves), bloc();
    w.F64(r.QuotiteParDefaut), bloc();
    w.Bool(r.AvecSequences), bloc();
    w.Bool(r.AfficherDiscipline), bloc();
    w.ShortString(r.NomSemaineQ1, 10), bloc();
    w.ShortString(r.NomSemaineQ2, 10), bloc();
    for (const std::string& nom : r.NomsFamilles)
        w.ShortString(nom, 30);
    bloc();
    // Hour tables and sequences, sized by the grid whether or not they were allocated. The reader
    // derives the places of a day from places per hour and hours, never from the cached count: so
    // does the writer, or a stale count would make a file its own reader refuses.
    const int32_t placesParJour = int32_t(int64_t(r.NombrePlacesParHeure) * r.NombreHeuresParJour);
    size_t entrees = size_t(std::max(0, placesParJour) + 1);
    for (const auto* table : {r.HorairesDebut.get(), r.HorairesFin.get()}) {
        for (size_t i = 0; i < entrees; ++i) {
            TypeHoraire h;
            if (table && i < table->size())
                h = (*table)[i];
            w.F64(h.Valeur);
            w.Bool(h.VisibleGrille);
            w.Bool(h.VisibleImpression);
            w.Zeros(6);
        }
        bloc();
    }
    for (size_t i = 0; i < size_t(std::max(0, r.NombreHeuresParJour)); ++i) {
        TypeSequence s;
        if (r.Sequences && i < r.Sequences->size())
            s = (*r.Sequences)[i];
        w.ShortString(s.Libelle, LongueurLibelleSequence);
        w.Bool(s.VisibleGrille);
        w.Bool(s.VisibleImpression);
    }
    bloc();
    w.Bool(r.SauvegardeAutomatique), bloc();
    w.Zeros(1), bloc();
    w.I16(r.FrequenceSauvegarde), bloc();
    w.Bool(r.ArchivageAutomatique), bloc();
    w.U8(r.MomentsArchivage), bloc();
    w.Zeros(2), bloc();
    w.I32(r.HeureArchivage), bloc();
    w.ShortString(r.DossierArchives, 255), bloc();
    w.I32(r.NombreArchives), bloc();
    w.ShortString(r.Commentaire, 255), bloc();
    w.Bytes(r.ParametresLogo.data(), r.ParametresLogo.size()), bloc();
    w.U8(r.OptionsRencontres), bloc();
    w.U8(r.ConfigurationStructure.Option1);
    w.U8(r.ConfigurationStructure.OptionsListeServicesMEF);
    w.Zeros(6);
    w.F64(r.ConfigurationStructure.DateDerniereRecuperation);
    bloc();
    w.Bytes(r.ExportationAutoSolvane.data(), 4), bloc();
    w.F64(r.DateSMS), bloc();
    w.I32(int32_t(r.ChaineReservee.size())), bloc();
    w.Bytes(r.ChaineReservee.data(), r.ChaineReservee.size()), bloc();
    w.I32(r.NombreDemiJourneesDEP), bloc();
    for (uint32_t l = 0; l < 2; ++l) {
        const TArrayOfTDateTime* dates = r.DatesDEP ? &r.DatesDEP->DemiJournee(l) : nullptr;
        w.I32(dates ? dates->NombreElements() : 0);
        if (dates)
            for (int32_t k = 0; k < dates->NombreElements(); ++k)
                w.F64(dates->Element(k));
        bloc();
    }
    w.Bool(r.NommageAutoPartiesClasse);
    w.Bool(r.NommageAutoPartiesMatiere);
    bloc();
    for (const std::string& n : r.NommageParties)
        w.ShortString(n, 255);
    bloc();
    w.F64(r.SeuilDEP), bloc();
    {
        std::vector<uint8_t> logo = c.SauverLogo ? c.SauverLogo() : LogoConserve;
        w.I32(int32_t(logo.size()));
        w.Bytes(logo.data(), logo.size());
        bloc();
    }
    if (!r.MotDePasseConsultation1.empty() || !r.MotDePasseConsultation2.empty()) {
        w.Bytes(MarqueMotsDePasse, 4);
        for (const std::string* h : {&r.MotDePasseConsultation1, &r.MotDePasseConsultation2}) {
            size_t n = std::min(h->size(), LongueurMaxHachage);
            w.U8(uint8_t(n));
            w.Bytes(h->data(), n);
        }
        bloc();
    }
    if (r.NumeroMaxServiceGEP != 0 || r.GroupesAGenerer != 0) {
        w.Bytes(MarqueParametresGEP, 4);
        w.I32(r.NumeroMaxServiceGEP);
        w.U8(r.GroupesAGenerer);
        bloc();
    }

    size_t garde = 0;
    bool complet = true;
    for (size_t fin : fins) {
        if (int64_t(fin) > reste) {
            complet = false;
            break;
        }
        garde = fin;
    }
    flux.insert(flux.end(), image.begin(), image.begin() + std::ptrdiff_t(garde));
    return complet;
}

bool LireInfosBase(std::span<const uint8_t> section, const TypeVersion& v, EchecLectureInfosBase* echec)
{
    const CrochetsInfosBase& c = CrochetsFluxInfosBase();
    if (echec)
        *echec = EchecLectureInfosBase::Aucun;
    auto illisible = [echec] {
        if (echec)
            *echec = EchecLectureInfosBase::Illisible;
        return false;
    };
    auto horsLimites = [echec] {
        if (echec)
            *echec = EchecLectureInfosBase::GrilleHorsLimites;
        return false;
    };
    ByteReader in(section);

    LibererHoraires(-1);
    InitialiserInfosBase(-1);
    TypeInfosBase& r = InfosBase(-1);
    r.VersionBase = v;
    if (!Anterieure(v, 13, 0, 6)) {
        if (echec)
            *echec = EchecLectureInfosBase::TropRecente;
        return false;
    }
    DeclarerToutesLesTables();
    if (c.ViderLogo)
        c.ViderLogo();
    LogoConserve.clear();

    ReinitialiserModesConsultation(r);
    std::string anciens[2];
    for (int mode = 0; mode < 2; ++mode) {
        if (!in.Fits(TailleMotDePasse))
            return illisible();
        anciens[mode].assign(reinterpret_cast<const char*>(in.Peek(TailleMotDePasse).data()), TailleMotDePasse);
        in.Skip(TailleMotDePasse);
        if (!LireDroits(in, mode == 0 ? r.DroitsConsultation1 : r.DroitsConsultation2, v))
            return illisible();
    }
    if (!in.Bool(r.ModifImpressionSansMotDePasse))
        return illisible();

    // Older bases store their hour tables by the places per day they held, which a grid of whole places
    // per hour may not give back.
    int32_t placesStockees = 0;
    if (Anterieure(v, 13)) {
        int32_t placesParJour, jours, heures;
        if (!in.I32(placesParJour) || !in.I32(jours) || !in.I32(heures))
            return illisible();
        r.NombreJours = jours;
        r.NombreHeuresParJour = heures;
        r.NombrePlacesParHeure = heures > 0 && placesParJour > 0 && placesParJour % heures == 0 ? placesParJour / heures : 2;
        if (placesParJour < 1 || placesParJour > HeuresMaxGrille * PlacesMaxParHeure)
            return horsLimites();
        r.DureeHeure = 1.0 / 24;
        placesStockees = placesParJour;
    } else if (!in.I32(r.NombreHeuresParJour) || !in.I32(r.NombrePlacesParHeure) || !in.F64(r.DureeHeure) ||
               !in.I32(r.NombreJours)) {
        return illisible();
    }
    // Refused before any computation: the hour tables and place masks are sized from them.
    if (!DimensionsGrilleValides(r.NombreJours, r.NombreHeuresParJour, r.NombrePlacesParHeure))
        return horsLimites();
    CalculerDimensionsGrille(r);
    if (!in.I32(r.PremierJour))
        return illisible();
    if (r.PremierJour >= -8 && r.PremierJour <= -2)
        r.PremierJour = 2;
    if (!in.I32(r.NombreSemaines) || !in.F64(r.DateDebutAnnee) || !in.F64(r.DateFinAnnee))
        return illisible();
    r.DateDebutAnnee = JourEntier(r.DateDebutAnnee);
    r.DateFinAnnee = JourEntier(r.DateFinAnnee);
    if (c.NormaliserDatesAnnee)
        c.NormaliserDatesAnnee(r);
    if (c.PreparerCalendrierAbsences)
        c.PreparerCalendrierAbsences();
    if (c.PreparerSemainesRemplacements)
        c.PreparerSemainesRemplacements();
    r.EtatVueAnnee = EtatVueAnneeInfosBase();
    ReinitialiserRecreations();

    if (!LireBooleens(in, r.JoursOuvres) || !LireBooleens(in, r.MatinsFermes) ||
        !LireBooleens(in, r.ApresMidisFermes) || !in.Fits(TailleMiJournee))
        return illisible();
    LireImageMiJournee(in.Peek(TailleMiJournee).first<TailleMiJournee>(), r.MiJournee);
    in.Skip(TailleMiJournee);
    if (!LireBooleens(in, r.JoursDemiPension) || !in.Bool(r.RecreationMatin) || !in.Bool(r.RecreationApresMidi) ||
        !in.U8(r.PlaceRecreationMatin) || !in.U8(r.PlaceRecreationApresMidi) || !in.Fits(TailleParametresSites))
        return illisible();
    LireImageParametresSites(in.Peek(TailleParametresSites).first<TailleParametresSites>(), r.ParametresSites);
    in.Skip(TailleParametresSites);
    if (Anterieure(v, 11)) {
        if (!in.Fits(TailleEtablissementAncien))
            return illisible();
        if (c.ChargerEtablissementAncien)
            c.ChargerEtablissementAncien(in.Peek(TailleEtablissementAncien));
        in.Skip(TailleEtablissementAncien);
    }
    if (!in.I32(r.ReserveSites))
        return illisible();
    AjusterJoursOuvres(r.JoursOuvres, r.NombreJours);

    if (!in.Bytes(r.SemainesAnnee.Octets, 7) || !in.Bytes(r.SemainesQ1.Octets, 7) ||
        !in.Bytes(r.SemainesQ2.Octets, 7) || !LireEntiers(in, r.CouleursQuinzaines) || !in.U8(r.OptionAnnee) ||
        !LireEntiers(in, r.CriteresPlacement) || !in.Bytes(r.ReservePlacement.data(), TailleReservePlacement) ||
        !in.Bool(r.RegrouperAutourMiJournee) || !in.U8(r.OptionsQuinzaine) || !in.Bool(r.HeuresPleines) ||
        !LireEntiers(in, r.PoidsPedagogiques) || !in.U8(r.JoursSansDemiJourneeLibre) ||
        !in.Bool(r.EquilibrerServicesDP))
        return illisible();
    if (c.NormaliserCriteresPlacement)
        c.NormaliserCriteresPlacement(r);
    if (!in.Bool(r.EtalerCours))
        return illisible();
    uint32_t motSolveur;
    if (!in.U32(motSolveur))
        return illisible();
    r.OptionsSolveur = 0;
    for (int option : {SurIndispClasses, SurIndispProfesseurs, SurIndispSalles, SurIndispCours})
        if (motSolveur & (uint32_t(1) << option))
            r.OptionsSolveur |= uint64_t(1) << option;
    size_t tailleRelaxation = Anterieure(v, 11) ? TailleRelaxationAncienne : TailleRelaxation;
    if (!in.Fits(tailleRelaxation))
        return illisible();
    std::vector<uint8_t> relaxation(in.Peek(tailleRelaxation).begin(), in.Peek(tailleRelaxation).end());
    in.Skip(tailleRelaxation);

    int32_t entier;
    if (!in.Bool(r.CompterTrousAutourDPProfesseurs) || !in.Bool(r.CompterTrousAutourDPClasses) ||
        !in.Bool(r.ConformiteMEF) || !in.I32(r.NumeroMaxAlternanceGEP) || !in.U8(r.SourceImport) ||
        !in.U8(r.VersionGEP))
        return illisible();
    if (Anterieure(v, 11)) {
        double valeur;
        if (!in.F64(valeur))
            return illisible();
        if (c.ChargerValeurEtablissementAncienne)
            c.ChargerValeurEtablissementAncienne(valeur);
    }
    if (!in.U8(r.OptionGeneral2) || !in.Bool(r.RepartiteurIndisponibilites))
        return illisible();
    if (Anterieure(v, 13)) {
        int32_t dgh, hsa;
        if (!in.I32(dgh) || !in.I32(hsa))
            return illisible();
        r.TotalDGH = dgh / 1440.0;
        r.TotalHSA = hsa / 1440.0;
    } else if (!in.F64(r.TotalDGH) || !in.F64(r.TotalHSA)) {
        return illisible();
    }
    if (!in.I32(r.EffectifClasseParDefaut) || !in.I32(r.EffectifReduitParDefaut) || !in.Bool(r.GestionEleves) ||
        !in.U8(r.RegroupementEleves) || !in.Skip(2) || !in.I32(r.FiltreListeEleves))
        return illisible();
    if (Anterieure(v, 12))
        ++r.RegroupementEleves;
    if (Anterieure(v, 13)) {
        if (!in.I32(entier))
            return illisible();
        r.QuotiteParDefaut = Anterieure(v, 11) ? DureeDepuisCentiemes(entier) : entier / 1440.0;
    } else if (!in.F64(r.QuotiteParDefaut)) {
        return illisible();
    }
    if (!in.Bool(r.AvecSequences) || !in.Bool(r.AfficherDiscipline) || !in.ShortString(r.NomSemaineQ1, 10) ||
        !in.ShortString(r.NomSemaineQ2, 10))
        return illisible();
    for (std::string& nom : r.NomsFamilles)
        if (!in.ShortString(nom, 30))
            return illisible();

    // The hour tables are allocated for the grid just read: refuse a grid the section cannot hold.
    bool ancien = Anterieure(v, 13);
    int64_t places = r.NombrePlacesParJour, heures = r.NombreHeuresParJour;
    int64_t entreesStockees = (ancien ? int64_t(placesStockees) : places) + 1;
    size_t tailleEntree = ancien ? TailleEntreeHoraireAncienne : TailleEntreeHoraire;
    if (places < 0 || heures < 0 || entreesStockees < 1 ||
        uint64_t(2 * entreesStockees) * tailleEntree + uint64_t(heures) * TailleSequence > in.Remaining())
        return illisible();
    AllouerHoraires(-1);
    CreerSequences();
    InitialiserSequences();
    if (c.MiseEnPlaceApresLecture)
        c.MiseEnPlaceApresLecture();
    if (NumeroBase(-1) == 0) {
        if (Anterieure(v, 10)) {
            if (c.ReinitialiserRelaxation)
                c.ReinitialiserRelaxation();
            RelaxationConservee.clear();
            RelaxationApresLecture.clear();
        } else {
            RelaxationConservee = Anterieure(v, 12) ? std::vector<uint8_t>() : relaxation;
            if (c.ChargerRelaxation)
                c.ChargerRelaxation(relaxation, v);
            RelaxationApresLecture = c.RelaxationAEcrire ? c.RelaxationAEcrire() : std::vector<uint8_t>();
        }
    }
    if (!r.HorairesDebut || !r.HorairesFin || r.HorairesDebut->size() != size_t(places + 1) ||
        r.HorairesFin->size() != size_t(places + 1))
        AllouerHoraires(-1);

    for (int genre : {GenreHoraireDebut, GenreHoraireFin}) {
        TableauHoraires& table = *(genre == GenreHoraireDebut ? r.HorairesDebut : r.HorairesFin);
        TypeHoraire ignoree;
        for (int32_t i = 0; i < int32_t(entreesStockees); ++i) {
            TypeHoraire& h = size_t(i) < table.size() ? table[size_t(i)] : ignoree;
            if (ancien) {
                // Text, a zero byte, value, flags: the value is then recomputed from the text.
                std::string texte;
                in.ShortString(texte, LongueurTexteHoraire);
                in.Skip(1);
                double valeur;
                in.F64(valeur);
                in.Bool(h.VisibleGrille);
                in.Bool(h.VisibleImpression);
                in.Skip(6);
                int hh, mm;
                DecoderTexteHoraire(texte, hh, mm);
                FixerValeurHoraire(genre, i, -1, (hh * 60 + mm) / 1440.0);
            } else {
                double valeur;
                in.F64(valeur);
                FixerValeurHoraire(genre, i, -1, valeur);
                in.Bool(h.VisibleGrille);
                in.Bool(h.VisibleImpression);
                in.Skip(6);
            }
        }
    }
    if (!r.Sequences || r.Sequences->size() != size_t(heures))
        r.Sequences = std::make_unique<TableauSequences>(size_t(heures));
    for (TypeSequence& s : *r.Sequences) {
        in.ShortString(s.Libelle, LongueurLibelleSequence);
        in.Bool(s.VisibleGrille);
        in.Bool(s.VisibleImpression);
    }

    if (!Anterieure(v, 11)) {
        if (!in.Bool(r.SauvegardeAutomatique) || !in.Skip(1) || !in.I16(r.FrequenceSauvegarde) ||
            !in.Bool(r.ArchivageAutomatique) || !in.U8(r.MomentsArchivage) || !in.Skip(2) ||
            !in.I32(r.HeureArchivage) || !in.ShortString(r.DossierArchives, 255) || !in.I32(r.NombreArchives))
            return illisible();
        // The parameters are read right after the header that set the version record.
        if (Anterieure(v, 13) && r.DossierArchives == DossierArchivesDeVersion(EnteteBaseCourante().Majeure))
            r.DossierArchives = DossierArchivesParDefaut();
    }
    if (!in.ShortString(r.Commentaire, 255))
        return illisible();
    if (!Anterieure(v, 12) && !in.Bytes(r.ParametresLogo.data(), TailleParametresLogo))
        return illisible();
    if (!Anterieure(v, 11) && !in.U8(r.OptionsRencontres))
        return illisible();
    if (!Anterieure(v, 12)) {
        if (!in.U8(r.ConfigurationStructure.Option1) || !in.U8(r.ConfigurationStructure.OptionsListeServicesMEF) || !in.Skip(6) ||
            !in.F64(r.ConfigurationStructure.DateDerniereRecuperation) ||
            !in.Bytes(r.ExportationAutoSolvane.data(), 4))
            return illisible();
    }
    if (!Anterieure(v, 12, 0, 2) && !in.F64(r.DateSMS))
        return illisible();
    if (!Anterieure(v, 12, 0, 6)) {
        if (!in.I32(entier) || entier < 0 || !in.Fits(size_t(entier)))
            return illisible();
        r.ChaineReservee.assign(reinterpret_cast<const char*>(in.Peek(size_t(entier)).data()), size_t(entier));
        in.Skip(size_t(entier));
    }
    if (!Anterieure(v, 13)) {
        if (!in.I32(r.NombreDemiJourneesDEP))
            return illisible();
        if (!r.DatesDEP)
            r.DatesDEP = std::make_unique<TArrayDemiJourOfTDateTime>();
        for (uint32_t l = 0; l < 2; ++l) {
            TArrayOfTDateTime& liste = r.DatesDEP->DemiJournee(l);
            liste.Vider();
            if (!in.I32(entier) || entier < 0 || !in.Fits(8 * size_t(entier)))
                return illisible();
            for (int32_t k = 0; k < entier; ++k) {
                double d = 0;
                in.F64(d);
                liste.Ajouter(d);
            }
        }
        if (!in.Bool(r.NommageAutoPartiesClasse) || !in.Bool(r.NommageAutoPartiesMatiere))
            return illisible();
        for (std::string& n : r.NommageParties)
            if (!in.ShortString(n, 255))
                return illisible();
        if (!Anterieure(v, 13, 0, 2) && !in.F64(r.SeuilDEP))
            return illisible();
    }
    if (!Anterieure(v, 12)) {
        if (!in.I32(entier) || entier < 0 || !in.Fits(size_t(entier)))
            return illisible();
        if (entier > 0) {
            auto octets = in.Peek(size_t(entier));
            if (c.ChargerLogo)
                c.ChargerLogo(octets);
            else
                LogoConserve.assign(octets.begin(), octets.end());
            in.Skip(size_t(entier));
        }
    }

    // Passwords: the hashes when the section carries them, else the older coded form, hashed now.
    bool hachesLus = false;
    if (in.Remaining() >= 4 && std::equal(MarqueMotsDePasse, MarqueMotsDePasse + 4, in.Peek(4).begin())) {
        in.Skip(4);
        std::string haches[2];
        bool valides = true;
        for (std::string& h : haches) {
            uint8_t n;
            if (!in.U8(n) || !in.Fits(n)) {
                valides = false;
                break;
            }
            h.assign(reinterpret_cast<const char*>(in.Peek(n).data()), n);
            in.Skip(n);
            if (!h.empty() && !IsPasswordHash(h))
                valides = false;
        }
        if (!valides)
            return illisible();
        r.MotDePasseConsultation1 = haches[0];
        r.MotDePasseConsultation2 = haches[1];
        hachesLus = true;
    }
    if (!hachesLus) {
        for (int mode = 0; mode < 2; ++mode) {
            const std::string& forme = anciens[mode];
            if (forme.find_first_not_of('\0') == std::string::npos)
                continue;
            std::string clair = c.DecoderMotDePasseAncien ? c.DecoderMotDePasseAncien(forme) : std::string();
            FixerMotDePasseConsultation(r, mode + 1, clair);
        }
    }
    if (in.Remaining() >= 4 && std::equal(MarqueParametresGEP, MarqueParametresGEP + 4, in.Peek(4).begin())) {
        in.Skip(4);
        int32_t numero;
        uint8_t groupes;
        if (!in.I32(numero) || !in.U8(groupes))
            return illisible();
        r.NumeroMaxServiceGEP = std::max(0, numero);
        r.GroupesAGenerer = groupes != 0 ? 1 : 0;
    }
    return true;
}

void InscrireParametresBase()
{
    VOK_UNITE_INSCRITE();
    CrochetsParametresBase& parametres = CrochetsDesParametresBase();
    parametres.EcrireBloc = [](std::vector<uint8_t>& bloc, int64_t limite) { return EcrireInfosBase(bloc, limite); };
    parametres.LireBloc = [](std::span<const uint8_t> bloc, const TypeVersion& version, std::string& detail) {
        EchecLectureInfosBase echec{};
        const bool lu = LireInfosBase(bloc, version, &echec);
        if (echec == EchecLectureInfosBase::GrilleHorsLimites) {
            const TypeInfosBase& infos = InfosBase(-1);
            detail = Format(TraduireCle("NetBaseRefusGrille"),
                            {infos.NombreJours, infos.NombreHeuresParJour, infos.NombrePlacesParHeure});
        }
        return lu;
    };
    parametres.NouvelleBase = [](const TypeVersion& version, const std::string& commentaire) {
        InfosBase().VersionBase = version;
        InfosBase().Commentaire = commentaire;
        // A new base has the default grid: the placement sets up for it as after a read.
        if (const auto miseEnPlace = CrochetsFluxInfosBase().MiseEnPlaceApresLecture)
            miseEnPlace();
    };
    parametres.MotDePasseConsultationDemande = [] {
        const TypeInfosBase& infos = InfosBase();
        return !infos.MotDePasseConsultation1.empty() || !infos.MotDePasseConsultation2.empty();
    };
    parametres.ModeConsultationDuMotDePasse = [](const std::string& texte) -> int32_t {
        const TypeInfosBase& infos = InfosBase();
        if (!infos.MotDePasseConsultation1.empty() && VerifierMotDePasseConsultation(infos, 1, texte))
            return 1;
        if (!texte.empty() && !infos.MotDePasseConsultation2.empty() && VerifierMotDePasseConsultation(infos, 2, texte))
            return 2;
        return 0;
    };
    CrochetsDeLOutilDuree().PasDeLaBase = [] { return TypeDuree{InfosBase().DureePlace}; };
    InscrireEtapeApresChargement(EtapeApresChargement::VueEleves, [] {
        CorrigerVueEleves();
        return false;
    });
}
