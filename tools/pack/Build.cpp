/*
 * Turns the source folder into asset packs and a project configuration that lists the files of
 * each pack with size and digest. One parallel pass opens the sources of the packs, a second
 * converts them as independent jobs, and the jobs enter what they write in a shared table. Faults
 * are collected instead of ending the run. Only when there are none are old outputs deleted and
 * the configuration written, both from the finished table, so these steps must stay after the
 * jobs.
 */
#include "pack/Build.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string_view>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "desktop/Digest.h"
#include "pack/Cache.h"
#include "pack/ContentError.h"
#include "pack/Library.h"
#include "pack/PackSources.h"
#include "pack/Parallel.h"
#include "pack/Rasteriser.h"
#include "pack/Scenes.h"

namespace pack {
namespace {

using Json = nlohmann::ordered_json;

struct Font {
  const char* pack;
  const char* name;
  const char* installedAs;
};

constexpr std::array kFonts{
    Font{"bootstrap", "fonts/Burbank Big Wide Medium.ttf", "quicksand/Quicksand-Bold.ttf"},
    Font{"bootstrap", "fonts/SC Gum Kids.ttf", "andika/Andika-Regular.ttf"},
};

// A fmt pattern: doubled braces come out single, and the lone pair takes the JSON. The outer raw
// string has its own delimiter, so that the end of the inner one does not close it.
constexpr std::string_view kEmbeddedConfigSource = R"source(// Written by wheelo-pack.
#include "config/EmbeddedConfig.h"

std::string_view embeddedProjectConfig() {{
  return R"json({})json";
}}
)source";

// Cuts the last extension only: "sky.jpg.svg" gives "sky.jpg", by which convert knows that a JPEG
// is wanted. A name without a dot comes back whole.
std::string withoutExtension(const std::string& name) {
  return name.substr(0, name.rfind('.'));
}

Json readConfig(const fs::path& file) {
  try {
    Json config = Json::parse(readFile(file));
    // The key must exist before the loop, because ordered_json keeps its members in a vector and
    // adding one would move the "scenes" being walked. A pack that several scenes name gets one
    // entry.
    config["assets"] = Json::object();
    for (const auto& packs : config.at("scenes")) {
      for (const auto& pack : packs) config["assets"][pack.get<std::string>()] = Json::array();
    }
    return config;
  } catch (const Json::exception& error) {
    throw ContentError(file.string(), error.what());
  }
}

class Build {
 public:
  explicit Build(const BuildOptions& options)
      : _options(options),
        _assets(options.output / "assets"),
        _cache(options.cache),
        _config(readConfig(options.config)) {}

  std::vector<std::string> run() {
    std::vector<std::string> packs;
    for (const auto& entry : _config["assets"].items()) packs.push_back(entry.key());
    std::vector<std::unique_ptr<PackSources>> sources(packs.size());
    // Each call fills only its own slot, so the vector needs no lock. A pack that fails leaves its
    // slot null and is passed over below, but its fault still keeps the configuration from being
    // written.
    parallelFor(packs.size(), [&](std::size_t i) {
      attempt([&] { sources[i] = std::make_unique<PackSources>(_options.content, packs[i]); });
    });

    std::vector<std::function<void()>> jobs;
    for (std::size_t i = 0; i < packs.size(); ++i) {
      if (!sources[i]) continue;
      for (const auto& file : sources[i]->files()) {
        jobs.emplace_back([&, i] { convert(packs[i], *sources[i], file.first, file.second); });
      }
    }
    jobs.emplace_back([&] { copyFontsAndPages(); });
    parallelFor(jobs.size(), [&](std::size_t i) { attempt(jobs[i]); });

    if (_faults.empty()) {
      removeStaleFiles();
      writeConfig();
    }
    return {_faults.begin(), _faults.end()};
  }

 private:
  struct Record {
    std::size_t bytes;
    std::string md5;
  };

  // One fault should not hide the next, so each is noted and the build goes on.
  void attempt(const std::function<void()>& job) {
    try {
      job();
    } catch (const std::exception& error) {
      const std::scoped_lock lock(_mutex);
      _faults.insert(error.what());
    }
  }

  void convert(const fs::path& pack, const PackSources& sources, const std::string& name,
               const std::string& source) {
    if (PackSources::isShared(source)) return;
    const std::string stem = withoutExtension(name);
    if (name.ends_with(".svg")) {
      const bool isJpeg = stem.ends_with(".jpg");
      const std::string svg = sources.readPicture(source);
      // Beyond the kind, the cache key is the SVG text alone, so a change to kTexelsPerPixel, the
      // JPEG quality or the bleed calls for a new kRecipeVersion in Cache.cpp.
      emit(pack / (isJpeg ? stem : stem + ".png"), _cache.fetch(isJpeg ? "jpg" : "png", svg, [&] {
        Image image = rasterise(svg, kTexelsPerPixel, source);
        if (isJpeg) return image.toJpeg();
        image.bleed();
        return image.toPng();
      }));
    } else if (name.ends_with(".movie")) {
      const auto library = buildLibrary(sources.readMovie(source), sources.drawings(), _cache);
      for (const auto& [file, bytes] : library) emit(pack / stem / file, bytes);
    } else if (name.ends_with(".scene")) {
      emit(pack / name, expandScene(_options.content, source));
    } else if (name.ends_with(".pex") || name.ends_with(".mp3")) {
      emit(pack / name, readFile(_options.content / source));
    }
  }

  void copyFontsAndPages() {
    for (const Font& font : kFonts) {
      if (!_config["assets"].contains(font.pack)) continue;
      emit(fs::path(font.pack) / font.name, readFile(_options.fonts / font.installedAs));
    }
    const fs::path pages = _options.content / "pages";
    for (const auto& name : listFiles(pages)) {
      if (name.ends_with(".html")) emit(name, readFile(pages / name));
    }
  }

  // `file` starts at the assets folder.
  void emit(const fs::path& file, std::string_view bytes) {
    writeIfChanged(_assets / file, bytes);
    Record record{bytes.size(), desktop::digestOf(bytes)};
    const std::scoped_lock lock(_mutex);
    _records.emplace(file.generic_string(), std::move(record));
  }

  void removeStaleFiles() const {
    for (const auto& name : listFiles(_assets)) {
      if (_records.contains(name)) continue;
      // The file, then each folder that it leaves empty.
      fs::path stale = name;
      // `stale` is relative and turns empty above the topmost folder, which ends the loop before
      // the assets folder itself could go.
      do {
        fs::remove(_assets / stale);
        stale = stale.parent_path();
      } while (!stale.empty() && fs::is_empty(_assets / stale));
    }
  }

  void writeConfig() {
    for (auto& [pack, records] : _config["assets"].items()) {
      fs::create_directories(_assets / pack);
      // Scenes lie at the top of a pack, and come first.
      for (const bool inFolder : {false, true}) {
        for (const auto& [file, record] : _records) {
          // The slash keeps a pack "menu" from claiming the files of "menu2". A page at the top of
          // the assets folder belongs to no pack and gets no record.
          if (!file.starts_with(pack + '/')) continue;
          const std::string name = file.substr(pack.size() + 1);
          if (fs::path(name).has_parent_path() != inFolder) continue;
          records.push_back({{"name", name}, {"bytes", record.bytes}, {"md5", record.md5}});
        }
      }
    }
    writeIfChanged(_options.output / "project.json", _config.dump(2) + '\n');
    writeIfChanged(_options.output / "generated/EmbeddedConfig.cpp",
                   fmt::format(kEmbeddedConfigSource, _config.dump()));
  }

  const BuildOptions& _options;
  const fs::path _assets;
  const Cache _cache;
  Json _config;

  // Guards _records and _faults while jobs run. removeStaleFiles and writeConfig read the records
  // without it, since they start after the last parallelFor has returned.
  std::mutex _mutex;
  std::map<std::string, Record> _records;
  std::set<std::string> _faults;
};

}  // namespace

// A missing content folder or an unusable configuration throws from here, as there is nothing to
// build without them. Faults of single jobs are returned instead.
std::vector<std::string> buildContent(const BuildOptions& options) {
  if (!fs::is_directory(options.content)) {
    throw ContentError(options.content.string(), "is not a folder");
  }
  return Build(options).run();
}

}  // namespace pack
