#pragma once

// The messages that travel through the display tree (Node::OnMessage, Node::Send), with their arguments a, b.
enum NodeMessage : int {
  NODE_COUNT = 0,                  // a: int* counter; every node adds 1, containers pass it to every child
  NODE_ATTACHED = 1,               // to a child just added by ContainerNode::AddChild
  NODE_DETACHED = 2,               // to a node leaving the tree, from Node::Detach
  NODE_CALLBACK = 0x4001,          // placed nodes run their per-frame callback
  NODE_GETTRANSFORM = 0x4002,      // a: Matrix4** out, b: TransformRecord* out; a child asks its parent
  NODE_PARENTTRANSFORM = 0x4003,   // a: Matrix4*, b: TransformRecord*; applied from the root down
  NODE_HITTEST = 0x4004,           // a: POINT* in the parent's coordinates, b: Node** result
  NODE_COLLECTDIRTY = 0x4065,      // a: the collecting Canvas, b: DirtyList*
  NODE_COMMITDIRTY = 0x4066,       // drawables keep what they drew as their last rectangle
  NODE_CHANGED = 0x4067,           // a: change bits
  NODE_ADDDIRTYRECT = 0x4068,      // a: RECT*; carried up to the canvas
  NODE_PAINTNOW = 0x4069,          // a: RECT*, b: the window; repaint at once
};

// How Node::Send routes a message.
enum NodeSendMode : int {
  NODE_SEND_SELF = 0,       // the node's own OnMessage
  NODE_SEND_FOCUS = 1,      // down the chain of focus children
  NODE_SEND_FIRST = 2,      // down the chain of first children
  NODE_SEND_BROADCAST = 3,  // the node, then its whole subtree
};
