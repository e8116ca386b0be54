// Records that outlast a run, kept by key as one JSON object in the host's save file.
//
// Nothing that the player has earned is thrown away: a file that could not be read or understood
// is overwritten only after a copy of it has been kept.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Promise.h"
#include "engine/host/Host.h"

namespace engine {

class Storage {
 public:
  using Json = nlohmann::ordered_json;

  explicit Storage(SaveFile& file) : _file(file) {}

  /// While it lives, other copies of the game neither write the file nor hold a `Lock` of their
  /// own, so a record that is read, merged and set again keeps what they stored.
  class Lock {
   public:
    explicit Lock(SaveFile& file) : _file(file) { _file.lock(); }
    ~Lock() { _file.unlock(); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

   private:
    SaveFile& _file;
  };
  [[nodiscard]] Lock lock() { return Lock(_file); }

  /// The record, or `fallback` when there is none. It fails when the file is unreadable or
  /// malformed. Like that of `set`, the promise has already settled.
  PromiseOf<Json> get(const std::string& key, const Json& fallback);

  /// After a failure the file is as it was.
  Promise set(const std::string& key, const Json& record);

  /// For a caller that refuses a record it was given, or cannot take all of it: no `set`
  /// overwrites the present file until a copy of it has been kept.
  void keepCopyBeforeOverwriting();

 private:
  enum class Standing { Trusted, NeedsCopy, Copied };

  /// None, and the file needs a copy, when it is unreadable or malformed.
  std::optional<Json> readRecords();

  SaveFile& _file;
  Standing _standing = Standing::Trusted;
};

}  // namespace engine
