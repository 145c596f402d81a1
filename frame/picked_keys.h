// The keys of the picked points ("hp1-", "hp2", ...) as one tool reads them
// from the selection file. Each tool declares its own beside its document
// (PickedKeys()), reads its points by it, and a program that writes a
// selection for a tool gives each point the key that tool reads.
#ifndef FRAME_PICKED_KEYS_H_
#define FRAME_PICKED_KEYS_H_

#include <string>
#include <utility>
#include <vector>

class CPickedKeys {
 public:
  // `named`: the keys of the first points in picking order, each point read
  // by its own key only.
  explicit CPickedKeys(std::vector<std::string> named) : m_named(std::move(named)) {}

  // The key of picked point `index` (from 1): its named key, else "hp<index>-",
  // which a tool that reads every "hp" line takes as the next point and the
  // others pass over.
  std::string KeyOf(int index) const {
    if (index >= 1 && static_cast<size_t>(index) <= m_named.size()) return m_named[static_cast<size_t>(index) - 1];
    return "hp" + std::to_string(index) + "-";
  }

 private:
  std::vector<std::string> m_named;
};

#endif  // FRAME_PICKED_KEYS_H_
