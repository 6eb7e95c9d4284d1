// Creation of the collection of each slot kind of the mixer memory's collection table.

#include "memAPI2/MixerObjectHooks.h"

#include "memAPI2/collections/CSetupCollection.h"
#include "memAPI2/collections/CTableCollections.h"

namespace {
enum : quint16 {
  kCollectionProgram = 4,
  kCollectionControl = 5,
  kCollectionUdefLayer = 6,
  kCollectionUdefKey = 8,
  kCollectionSetup = 9,
  kCollectionAsgnLayer = 11,
};
}  // namespace

CCollectionBase* mem_CreateCollection(CMixerMemory* root, quint16 kind)
{
  CCollectionBase* collection;
  switch (kind) {
  case kCollectionProgram:
    collection = new CPragramCollection(root);
    break;
  case kCollectionControl:
    collection = new CControlCollection(root);
    break;
  case kCollectionUdefLayer:
    collection = new CUdefLayerCollection(root);
    break;
  case kCollectionUdefKey:
    collection = new CUdefKeyCollection(root);
    break;
  case kCollectionSetup:
    collection = new CSetupCollection(root);
    break;
  case kCollectionAsgnLayer:
    collection = new CAsgnLayerCollection(root);
    break;
  default:
    collection = new CCollectionBase(root);  // a slot without a class of its own: never ready
    break;
  }
  collection->Initialize();
  return collection;
}

void mem_DestroyCollection(CCollectionBase* collection)
{
  delete collection;
}
