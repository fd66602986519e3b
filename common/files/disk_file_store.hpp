#pragma once
// The files on the disk, written as a careful save: a file is never half-written in place
// of a good one. The bytes go to a temporary file with a fresh name in the same folder,
// created only where nothing stands yet (no file or link is ever opened through it), are
// flushed to the medium, and only then is the temporary file renamed over the target, after
// which the folder itself is flushed so that a card pulled out at once keeps the rename. A
// target the user may not write, or marked read-only, is left alone; the new file takes the
// old one's permission bits.

#include <optional>
#include <string>

#include "common/files/file_handle.hpp"
#include "common/services/file_store.hpp"

namespace quorvel {

// The steps of the disk store, where a test can inject a fault.
enum class FileStep { Create, Write, Flush, Rename, FlushFolder, Delete, Read };

class DiskFileStore : public FileStore {
  public:
    FileOutcome WriteFile(const std::u16string& path, std::span<const std::uint8_t> bytes) override;
    ReadOutcome ReadFile(const std::u16string& path) override;
    FileOutcome RemoveFile(const std::u16string& path) override;
    std::u16string FindIgnoringCase(const std::u16string& path) override;

    // How many fresh names WriteFile tries before it gives up: each is taken only when
    // nothing stands under it yet.
    static constexpr int kTemporaryNameAttempts = 8;

  protected:
    // The temporary file for path at the given attempt (0, 1, ...): the target's name with
    // a random part, in the target's folder.
    virtual std::u16string TemporaryPathFor(const std::u16string& path, int attempt);
    // Test seam: a fault returned here makes the step fail with it instead of running. The
    // real store never injects anything.
    virtual std::optional<SystemFault> InjectedFault(FileStep /*step*/,
                                                     const std::u16string& /*path*/) {
        return std::nullopt;
    }
};

}  // namespace quorvel
