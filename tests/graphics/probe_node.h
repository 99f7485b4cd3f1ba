#pragma once

#include <functional>
#include <string>
#include <vector>

#include "graphics/group_node.h"
#include "graphics/node_message.h"
#include "graphics/placed_node.h"

class Named {
 public:
  virtual const std::string& Name() const = 0;

 protected:
  ~Named() = default;
};

// A display node that writes what happens to it into a shared log ("b update", "b hide", "~b", ...) and runs
// an optional action during its update or draw.
template <typename Base>
class Probe : public Base, public Named {
 public:
  Probe(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  ~Probe() override { log_.push_back("~" + name_); }

  std::function<void()> on_update;
  std::function<void()> on_draw;
  int attached_answer = 1;

  const std::string& Name() const override { return name_; }

  int OnMessage(int code, intptr_t a, intptr_t b) override {
    switch (code) {
      case NODE_ATTACHED:
        log_.push_back(name_ + " attached");
        return attached_answer;
      case NODE_DETACHED:
        log_.push_back(name_ + " detached");
        break;
      case 0x7000:  // a code of the test's own: who received it
        log_.push_back(name_ + " got");
        return 100;
    }
    return Base::OnMessage(code, a, b);
  }
  void Update() override {
    log_.push_back(name_ + " update");
    if (on_update) on_update();  // may delete this node: nothing after it
    else Base::Update();
  }
  void Draw(DrawContext* context) override {
    log_.push_back(name_ + " draw");
    if (on_draw) on_draw();
    else Base::Draw(context);
  }
  void SetFlags(unsigned mask, int on) override {
    log_.push_back(name_ + (mask == Node::kVisible ? (on ? " show" : " hide") : (on ? " focus" : " unfocus")));
    Base::SetFlags(mask, on);
  }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

// The names of the container's children, first to last, as the siblings links give them either way.
inline std::string ChildNames(const ContainerNode& container) {
  std::string forward;
  for (Node* child = container.FirstChild(); child; child = child->NextSibling())
    forward += (forward.empty() ? "" : " ") + dynamic_cast<Named&>(*child).Name();
  std::string backward;
  for (Node* child = container.LastChild(); child; child = child->PrevSibling())
    backward = dynamic_cast<Named&>(*child).Name() + (backward.empty() ? "" : " ") + backward;
  return forward == backward ? forward : forward + " | backward: " + backward;
}

using ProbeLeaf = Probe<PlacedNode>;
using ProbeGroup = Probe<GroupNode>;
