#pragma once

#include "framework/base/Crochets.h"
#include "framework/base/Version.h"
#include "platform/ArchiveZip.h"
#include "platform/CourrielSmtp.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// A base sent to the support service: the details the user gives, their checks, the support zip and the
// HTML mail that carries it.

struct TypeInfosEnvoiBase {
    // The variant flag of the two versions ("VS" after the numbers).
    bool VarianteBase = false;
    bool VarianteProgramme = false;
    TypeVersion VersionBase{}; // major number 0 when no base file was found
    TypeVersion VersionProgramme{};
    std::string Fichier;
    std::string FichierJoint;
    std::vector<std::string> Description;
    std::string NomEtablissement;
    std::string NomExpediteur;
    std::string Telephone; // without blanks
    bool Direct = true;    // a direct line, else the school's switchboard
    std::string Contact;
    std::string AdresseDestinataire;
};

// The largest base the support zip takes.
constexpr uint64_t TailleMaxBaseAssistance = uint64_t(1) << 30;

// 0 when complete; else what is missing first: 1 the base file, 2 the description, 3 the school's name,
// 4 the sender's name, 5 the telephone, 6 the address.
int32_t ControlerInfosEnvoiBase(const TypeInfosEnvoiBase& infos);

std::string SupprimerCaractere(char caractere, const std::string& texte);
std::string SupprimerEspaces(const std::string& texte);
// Padded with blanks to 12 characters (a longer text stays whole); 12 blanks give the empty text.
std::string CompleterA12(const std::string& texte);

// The support address, a text of the program.
std::string AdresseAssistance();
// The name of the support zip of a base: its file name with ".zip", in plain US-ASCII.
std::string NomZipAssistance(const std::string& fichierBase);
// The zip holding the base alone, written in `dossier` (made when missing) over any zip of the same name;
// `fichierJoint` becomes its path when written.
EtatArchive EcrireZipAssistance(const TypeInfosEnvoiBase& infos, const std::filesystem::path& dossier,
                                std::string& fichierJoint, std::string* enCause = nullptr,
                                const std::function<void(int32_t pourcentage)>& progression = {});

// The HTML page of the mail, US-ASCII, lines ended by CR LF.
std::string PageMailAssistance(const TypeInfosEnvoiBase& infos);
// The mail: the page, the program's name and version, the subject, the recipient and the zip attached.
// None when the zip cannot be read back.
std::optional<TCourrielHtml> CourrielAssistance(const TypeInfosEnvoiBase& infos);

enum class ResultatMailAssistance : uint8_t {
    Envoye = 0,
    NonEnvoye,     // the server refused it or could not be reached
    Indisponible,  // no connection settings of the mail
    ZipIllisible,  // the attachment could not be read back
};
ResultatMailAssistance EnvoyerMailAssistance(const TypeInfosEnvoiBase& infos, std::string* erreur = nullptr);

struct CrochetsEnvoiBaseAssistance {
    // The user's SMTP settings; none when none are set.
    std::function<std::optional<TServeurSmtp>()> ReglagesSmtp;
};
VOK_CROCHETS(CrochetsEnvoiBaseAssistance, ReglagesSmtp);
CrochetsEnvoiBaseAssistance& CrochetsDeLEnvoiBaseAssistance();
