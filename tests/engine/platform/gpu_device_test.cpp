/*
 * Checks which entries in a device folder count as a GPU, by building such a folder for each case
 * and passing it to HasGpuDevice in place of the real one.
 */
#include "engine/platform/gpu_device.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace qx {
namespace {

namespace fs = std::filesystem;

// A device folder with only the named nodes in it (plain files stand in for device nodes).
TEST(GpuDevice, ADrmNvidiaOrWslNodeMeansAGpuAndNothingElseDoes) {
  struct Case {
    const char* name;
    std::vector<const char*> nodes;
    bool gpu;
  };
  const Case cases[] = {
      {"no devices at all", {}, false},
      {"an empty dri folder", {"dri/"}, false},
      {"only other dri entries", {"dri/by-path/"}, false},
      {"a DRM card", {"dri/card0"}, true},
      {"a render node alone", {"dri/renderD128"}, true},
      {"NVIDIA's driver", {"nvidia0"}, true},
      {"WSL's GPU", {"dxg"}, true},
      {"unrelated devices", {"null", "tty0", "fb0"}, false},
  };
  const fs::path root = fs::temp_directory_path() / ("qx-gpu-" + std::to_string(::getpid()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one folder, so it is emptied first; a node left from an earlier case could
    // turn a false into a true.
    fs::remove_all(root);
    fs::create_directories(root);
    for (std::string node : c.nodes) {
      // A trailing slash in the table asks for an empty folder; other names become files, with
      // their parent folders made first.
      if (node.back() == '/') {
        fs::create_directories(root / node);
        continue;
      }
      fs::create_directories((root / node).parent_path());
      std::ofstream(root / node).put('\n');
    }
    EXPECT_EQ(HasGpuDevice(root.string()), c.gpu);
  }
  fs::remove_all(root);
  EXPECT_FALSE(HasGpuDevice(root.string())) << "a missing folder";
}

}  // namespace
}  // namespace qx
