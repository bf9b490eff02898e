// The open and save dialogs as the screens see them: a path, or nothing when
// the user cancelled. The desktop form shows QFileDialog; tests answer with
// the paths they choose.
#pragma once

#include <optional>
#include <string>

namespace vs {

enum class FileDialogKind { Open = 1, Save = 2 };

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // `filter` is pairs of description and pattern joined by "|"
  // ("Aerivoﾌｧｲﾙ (*.aer)|*.aer|全てのﾌｧｲﾙ (*.*)|*.*"); the first pair is
  // preselected. The save dialog asks no overwrite question of its own.
  virtual std::optional<std::string> Show(FileDialogKind kind, const std::string& filter,
                                          const std::string& initialFolder) = 0;
};

// The path up to and including the dot of its extension, so the caller can
// append its own extension: "/data/plant.aer" and "/data/plant" both give
// "/data/plant."; a dot in a folder name is not an extension.
std::string BaseForExtension(const std::string& path);

// The path with ".pdf" added unless it ends so already, in any letter case:
// a report saved as "plant" becomes "plant.pdf", "Plant.PDF" stays.
std::string WithPdfExtension(const std::string& path);

}  // namespace vs
