#pragma once

#include <filesystem>
#include <string_view>

// Replaces a file's content so that a crash never leaves it half-written: the bytes go to a temporary
// file beside it, flushed to disk; the previous file is kept as <name>.BAK; the temporary file is then
// renamed over the file and the folder flushed. The new file gets the given permissions. False when any
// step failed, the previous file then left as it was.
bool EcrireFichierSur(const std::filesystem::path& fichier, std::string_view octets,
                      std::filesystem::perms permissions = std::filesystem::perms::owner_read |
                                                           std::filesystem::perms::owner_write |
                                                           std::filesystem::perms::group_read |
                                                           std::filesystem::perms::others_read);

// Copies a file so that the destination is either whole or left as it was: the bytes go to a temporary
// file beside it, flushed to disk, renamed over the destination (replacing it, without a backup), and
// the folder flushed. The copy keeps the source's permissions. False when any step failed.
bool CopierFichierSur(const std::filesystem::path& source, const std::filesystem::path& destination);
