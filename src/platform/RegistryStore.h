#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The roots under which the system keeps keys. Only the current user's root has a store here;
// the others have none, and opening a key under them fails.
enum class RegistryRoot : uint8_t { CurrentUser, LocalMachine, ClassesRoot };

// The per-user registry: keys named by paths of names separated by "\" (Software\Tarvesk\VOK\13.0\Session)
// holding named string or binary values, kept in an INI file readable by the user alone. Key paths and
// value names compare ignoring the case of ASCII letters, as in the system's registry. Every operation
// reads the file afresh under a lock, and every change rewrites it through a temporary file, so that two
// running programs never lose each other's values. Operations never raise; failures answer false or none.
class RegistryStore {
public:
    explicit RegistryStore(std::filesystem::path fichier);

    // The store of the current user: registre.ini in the user's configuration folder, or the file given
    // to SetUserFile (tests point it at a temporary folder; an empty path goes back to the default).
    static RegistryStore User();
    static void SetUserFile(std::filesystem::path fichier);
    // The store of a root, none for the roots that have no store.
    static std::optional<RegistryStore> ForRoot(RegistryRoot racine);

    const std::filesystem::path& File() const { return FFichier; }

    // Creates the key and every missing key above it.
    bool CreateKey(std::string_view cle);
    bool KeyExists(std::string_view cle) const;
    // Removes the key, its values and every key below it; false when it did not exist.
    bool DeleteKey(std::string_view cle);

    std::optional<std::string> ReadString(std::string_view cle, std::string_view nom) const;
    // Creates the key when missing.
    bool WriteString(std::string_view cle, std::string_view nom, std::string_view valeur);
    // Several string values of one key in one rewrite of the file; the key is created when missing.
    bool WriteStrings(std::string_view cle, const std::vector<std::pair<std::string, std::string>>& valeurs);
    std::optional<std::vector<uint8_t>> ReadBinary(std::string_view cle, std::string_view nom) const;
    bool WriteBinary(std::string_view cle, std::string_view nom, const std::vector<uint8_t>& valeur);
    bool ValueExists(std::string_view cle, std::string_view nom) const;
    bool DeleteValue(std::string_view cle, std::string_view nom);

    // Names of the key's values and of its direct subkeys, in stored order.
    std::vector<std::string> ValueNames(std::string_view cle) const;
    std::vector<std::string> SubKeys(std::string_view cle) const;

private:
    std::filesystem::path FFichier;
};
